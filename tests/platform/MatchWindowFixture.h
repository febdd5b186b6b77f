#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "PixelContrast.h"
#include "WindowFixture.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "match/MatchStart.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

// A tutorial level in the real window, played once its cells have flown in.
class MatchWindowFixture : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Helpers::Seed(7);
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
    }

    void StartLevel(int level) {
        MatchStart::Begin(engine, MatchSettings::ForLevel(level));
        AwaitPlayer();
    }
    // Waits for the cells to fly in and answers any popup with its first button.
    void AwaitPlayer() {
        for (int i = 0; i < 600 && !MatchStart::WaitingForPlayer(engine); ++i)
            Frames(1);
        if (PopupManager* popups = PopupManager::GetPrivateInstance()) {
            for (int i = 0; i < 10 && popups->PressButton(1); ++i)
                Frames(2);
        }
        Frames(2);
        // Also learns the output's size, which placing the pointer needs.
        Capture();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    Board* board() { return Board::Instance(); }
    Actor* ActorAt(BoardPoint p) { return board()->CellAt(p)->actor.get(); }

    // The output pixel of a point in world units, offset from a cell's centre.
    std::pair<int, int> PixelOf(BoardPoint p, engine::Vec3 offset = {}) {
        return PixelOfWorld(board()->CellWorldPosition(p) + offset);
    }
    std::pair<int, int> PixelOfWorld(engine::Vec3 world) {
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const float sx = static_cast<float>(width) / engine.screen.width;
        const float sy = static_cast<float>(height) / engine.screen.height;
        return {static_cast<int>(screen.x * sx), static_cast<int>(height - screen.y * sy)};
    }
    // The pointer over a cell's centre, or the primary button going down or up there; each
    // reaches the game on the next frame.
    void Pointer(Uint32 type, BoardPoint p) {
        const auto [x, y] = PixelOf(p);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Click(BoardPoint p) {
        Pointer(SDL_MOUSEMOTION, p);
        Pointer(SDL_MOUSEBUTTONDOWN, p);
        Frames(1);
        Pointer(SDL_MOUSEBUTTONUP, p);
        Frames(1);
    }
    // Keeps the frame just captured under another name, to look at.
    void Keep(const std::string& name) {
        std::filesystem::copy_file(TempFile("frame.png"), TempFile(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};
