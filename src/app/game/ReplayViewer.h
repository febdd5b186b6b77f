#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/replay/PlaybackPace.h"
#include "match/MatchRecording.h"

// A recorded match played in the window, at the pace the viewer sets (PlaybackPace), with a
// line at the top of the screen telling the turn and the speed. When the recording ends, or
// the game parts from it, the viewer's own devices take over from there, and the screen says
// so; nothing the viewer does is stored.
class ReplayViewer {
  public:
    // Starts the recorded match.
    ReplayViewer(engine::Engine& e, MatchRecording recording);
    ~ReplayViewer();
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    // How many of the `due` frames run now (RunOptions::stepsThisLoop).
    int Steps(engine::Engine& e, int due);

    bool ended() const { return ended_; }
    const engine::PlaybackPace& pace() const { return pace_; }
    std::string status() const;

  private:
    void End(engine::Engine& e, const std::string& status, const std::string& text);

    engine::PlaybackPace pace_;
    engine::Ref<engine::TextMesh> statusText_;
    std::int64_t lastFrame_ = 0;
    std::size_t turns_ = 0;
    bool ended_ = false;
    std::string ending_;
};
