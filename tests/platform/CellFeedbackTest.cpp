#include <string>
#include <vector>

#include "MatchWindowFixture.h"

namespace {

// What the cells show as the player points, presses, selects, moves and aims, seen in the
// window: each mark in a shape of its own, standing out from the cell it lies on.
class CellFeedbackTest : public MatchWindowFixture {
  protected:
    void SetUp() override {
        MatchWindowFixture::SetUp();
        StartLevel(1);
    }

    // Where on a cell each mark shows: its centre, halfway to a corner, the middle of an
    // edge, a corner, the gap beside it; and a spot no mark covers, for the cell's own colour.
    struct Spots {
        bool centre, diagonal, edge, corner, gap;
        bool operator==(const Spots&) const = default;
    };
    Spots Lit(BoardPoint p) {
        const Rgb bare = At(PixelOf(p, {26, 10, 0}).first, PixelOf(p, {26, 10, 0}).second);
        auto lit = [&](float x, float y) {
            const auto [px, py] = PixelOf(p, {x, y, 0});
            return Contrast(At(px, py), bare) >= 3.0;
        };
        return {lit(0, 0), lit(16, 16), lit(32, 0), lit(32, 32), lit(-36.5f, 0)};
    }
    static std::string Describe(const Spots& s) {
        return std::string("centre ") + (s.centre ? "lit" : "bare") + ", diagonal " +
               (s.diagonal ? "lit" : "bare") + ", edge " + (s.edge ? "lit" : "bare") + ", corner " +
               (s.corner ? "lit" : "bare") + ", gap " + (s.gap ? "lit" : "bare");
    }
    void Key(SDL_Keycode key, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
};

TEST_F(CellFeedbackTest, PointingAtACellFramesItAndPressingShowsAtOnce) {
    const BoardPoint empty{1, 1};
    Capture();
    const Spots idle = Lit(empty);
    Pointer(SDL_MOUSEMOTION, empty);
    Frames(1);
    Capture();
    const Spots hovered = Lit(empty);
    const auto [gx, gy] = PixelOf(empty, {-36.5f, 0, 0});
    const Rgb hoverFrame = At(gx, gy);
    Pointer(SDL_MOUSEBUTTONDOWN, empty);
    Frames(1);
    Capture();
    const Spots pressed = Lit(empty);
    const Rgb pressFrame = At(gx, gy);
    Pointer(SDL_MOUSEBUTTONUP, empty);
    Frames(1);

    EXPECT_EQ(idle, (Spots{false, false, false, false, false})) << Describe(idle);
    EXPECT_EQ(hovered, (Spots{false, false, false, false, true})) << Describe(hovered);
    EXPECT_EQ(pressed, (Spots{false, false, false, false, true})) << Describe(pressed);
    EXPECT_GE(Contrast(pressFrame, hoverFrame), 1.2)
        << "a press shows on its first frame " << pressFrame << " " << hoverFrame;
    EXPECT_FALSE(Near(pressFrame, hoverFrame, 40));

    // Over a button the board is not what a click would reach.
    const auto [hx, hy] = PixelOfWorld(engine.Find("helpButton")->transform().position());
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = hx;
    e.motion.y = hy;
    SDL_PushEvent(&e);
    Frames(1);
    Capture();
    for (BoardPoint p : board()->grid.Points()) {
        SCOPED_TRACE(p.ToString());
        ASSERT_FALSE(Lit(p).gap);
    }
}

TEST_F(CellFeedbackTest, TheKeyboardCursorFramesItsCell) {
    Key(SDLK_RIGHT, SDL_KEYDOWN);
    Frames(1);
    Key(SDLK_RIGHT, SDL_KEYUP);
    Frames(1);
    Capture();
    ASSERT_NE(board()->cursorPos, nullptr);
    EXPECT_EQ(board()->cursorPos->point, (BoardPoint{3, 3}));
    EXPECT_TRUE(Lit({3, 3}).gap);
    EXPECT_FALSE(Lit({4, 3}).gap);
}

TEST_F(CellFeedbackTest, SelectedMoveTargetAndStrikeCellsEachHaveAShapeOfTheirOwn) {
    // The lower Warrior is selected, moves one cell left and aims above itself.
    Click({4, 1});
    ASSERT_NE(board()->selectedCell, nullptr);
    Pointer(SDL_MOUSEMOTION, {-2, 1});
    Frames(1);
    Capture();
    const Spots selected = Lit({4, 1});
    const Spots move = Lit({2, 1});
    Click({3, 1});
    Pointer(SDL_MOUSEMOTION, {3, 2});
    Frames(2);
    Capture();
    Keep("aiming.png");
    const Spots target = Lit({3, 0});
    const Spots strike = Lit({2, 2});

    // The Warrior stands in the middle of its cell; its ring is at the edge.
    EXPECT_TRUE(selected.edge && selected.corner && !selected.gap) << Describe(selected);
    EXPECT_EQ(move, (Spots{true, false, false, false, false})) << Describe(move);
    EXPECT_EQ(target, (Spots{false, false, false, true, false})) << Describe(target);
    // Its centre is the preview icon's.
    EXPECT_EQ(strike, (Spots{strike.centre, true, false, false, false})) << Describe(strike);
}

}  // namespace
