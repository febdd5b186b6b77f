/*
 * Gives tests a running match and the means to act on it, read it and let time pass. A test calls
 * StartLevel or StartMode, which both go through Load, then clicks or changes the board and steps
 * the engine with Frames, Seconds or Settle. Time stands still between those calls, because the
 * engine advances only when stepped, a sixtieth of a second at a time. The readers go through the
 * Game and Board singletons, so a match has to be loaded before they are used.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

// Boots the whole game headless with an in-memory store, seeds the generator, and drives the
// match scene through the engine's input feed, as a player would.
class MatchFixture : public ::testing::Test {
  protected:
    MatchFixture() {
        engine::LogEvents::SetEchoToStderr(false);
        // The listener captures this fixture, so the destructor has to unsubscribe it. Otherwise a
        // later message would be written into a destroyed object.
        listener_ =
            engine::LogEvents::Subscribe([this](const std::string& text, const std::string&,
                                                engine::LogType) { logged.push_back(text); });
        Helpers::Seed(1234);
        GameContent::Register(engine, GameContent::DefaultAssetDir());
    }
    ~MatchFixture() override { engine::LogEvents::Unsubscribe(listener_); }

    void StartLevel(int level) { Load(MatchSettings::ForLevel(level)); }

    void StartMode(GameMode mode, bool dark = false, bool timed = false) {
        Load(MatchSettings(mode, dark, timed));
    }

    // Steps 151 frames in all, so a timed run has already used up some of its clock when the test
    // gets it.
    void Load(const MatchSettings& settings) {
        MatchStart::Begin(engine, settings);
        Frames(1);
        // The fly-in lasts a little over 2.3 s.
        Seconds(2.5f);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0f / 60);
    }
    // Adding a half rounds to the nearest frame, so 2.2 seconds gives 132 frames even if the float
    // product falls just below that.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Press on one frame, release on the next, with the pointer over the cell's centre.
    void Click(int x, int y, int button = 0) {
        Board* board = Board::Instance();
        engine::Vec3 world = board->CellWorldPosition({x, y});
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine.inputFeed.SetPointer({screen.x, screen.y});
        engine.inputFeed.SetButton(button, true);
        Frames(1);
        engine.inputFeed.SetButton(button, false);
        Frames(1);
    }

    // Runs until the game waits for the player again.
    void Settle(float limit = 60) {
        // The limit is in simulated seconds, so 60 allows 3600 frames. Reaching it returns without
        // a failure, so the caller has to check the state it needs.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            PopupManager* popups = PopupManager::GetPrivateInstance();
            if (popups && popups->HasOpenPopup()) return;
            // Only finite tweens count, since one that loops forever would keep the wait from
            // ending.
            if (!game()->isEnemyTurn && !engine.routines.HasPending() &&
                !engine.tweens.HasFinitePlaying()) {
                return;
            }
            Frames(1);
        }
    }

    Game* game() { return Game::Instance(); }
    Board* board() { return Board::Instance(); }
    // Null when the cell holds no actor. The cell keeps ownership.
    Actor* ActorAt(int x, int y) { return board()->CellAt({x, y})->actor.get(); }
    ActorType KindAt(int x, int y) {
        Actor* a = ActorAt(x, y);
        return a ? a->type : ActorType::None;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : logged) {
            if (line == text) return true;
        }
        return false;
    }
    std::string PopupText() {
        PopupManager* popups = PopupManager::GetPrivateInstance();
        return popups && popups->HasOpenPopup() ? popups->CurrentText() : "";
    }

    engine::Engine engine;
    std::vector<std::string> logged;

  private:
    int listener_ = 0;
};
