#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/replay/InputPlayer.h"
#include "match/MatchRecording.h"

class Board;

// Every match is recorded, from its scene's start to its end, and handed to a shelf; or,
// once asked to, the next match plays a recording instead, and nothing is recorded after.
class MatchReplays {
  public:
    MatchReplays() = delete;

    // Where recordings go. Keep runs at a match's end; when the game logs an error during
    // the match, it runs once before, at the error, with the match so far: both times with
    // the same match number.
    class Shelf {
      public:
        virtual ~Shelf() = default;
        virtual void Keep(const MatchRecording& recording, int match) = 0;
    };
    // Hears how a playback goes, board by board.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void TurnPlayed(std::size_t turn, bool matches, const Board& board) = 0;
        // The match is leaving its scene: its last board.
        virtual void MatchLeaving(const Board& board) = 0;
    };

    // Not owned; none drops the recordings.
    static void SetShelf(Shelf* shelf);

    // The next match scene plays `recording`. Not owned: a listener or none.
    static void Play(MatchRecording recording, Listener* listener = nullptr);
    // Playing or not, back to recording every match.
    static void Reset();
    // The player of the recording, once its match scene has started; none before or when
    // not playing.
    static engine::InputPlayer* player();
    // Whether playback has run the recording's last frame.
    static bool PlayedToTheEnd();
    // After the last frame (and the quit steps, when the recording quit): checks the board
    // and the store against the recording's end. Returns why they differ, or empty.
    static std::string FinishPlayback(engine::Engine& e);
    // Drops the player: the devices play on from here.
    static void StopPlaying(engine::Engine& e);

    // The match scene's first step, before anything of it is made.
    static void SceneStarting(engine::Engine& e);

  private:
    friend class ReplayDirector;
    static void MatchLeaving(engine::Engine& e, const Board* board);
    static void TurnPlayed(std::size_t turn, bool matches, const Board& board);
    static Shelf* shelf();
};
