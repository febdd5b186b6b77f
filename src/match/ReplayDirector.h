#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/prefs/Prefs.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputTap.h"
#include "match/MatchRecording.h"

class Board;

// In every match scene, the first object: it hashes the board after each player action and
// each enemy phase, and either records the match, turns and inputs, or checks a playback's
// turns against its recording.
class ReplayDirector : public engine::Component, public engine::InputTap {
  public:
    // Records a match that starts from `opening`.
    void BeginRecording(engine::Engine& e, MatchOpening opening, int match);
    // Marks the turns of the match MatchReplays plays.
    void BeginChecking() { checking_ = true; }

    void BeforeInput(engine::Engine& e, engine::InputFeed& feed) override;
    void Start() override;
    void OnDestroy() override;

    // The recording so far, ended at the last whole frame.
    MatchRecording RecordingSoFar(engine::Engine& e);

  private:
    void Turn();
    void KeepErrorReport(engine::Engine& e);

    std::unique_ptr<engine::InputRecorder> recorder_;
    MatchRecording draft_;
    int match_ = 0;
    bool checking_ = false;
    int logListener_ = 0;
    // Errors may be logged on any thread; the first is kept for the frame to notice.
    std::atomic<bool> errorLogged_{false};
    std::mutex errorMutex_;
    std::string firstError_;
    bool errorKept_ = false;
};
