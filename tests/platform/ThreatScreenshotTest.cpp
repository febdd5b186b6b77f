#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "match/EnemyPhaseView.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(Rgb c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the danger mark sits on its cell, and points of it: its bright middle beside the
// exclamation mark, and its dark rim.
const engine::Vec3 kBadge{-18, -18, 0};
const engine::Vec3 kBadgeCore = kBadge + engine::Vec3{-6, 0, 0};
const engine::Vec3 kBadgeRim = kBadge + engine::Vec3{0, 16, 0};
// The middle of a threat frame's top bar, and the cell just inside it.
const engine::Vec3 kFrame{0, 31.5f, 0};
const engine::Vec3 kInside{0, 24, 0};
// Frames for a clicked cell's punch to settle.
constexpr int kPunch = 70;

// A match drawn by the real window backend and read the way a player reads it: threats,
// danger marks and the enemy phase's marks, sampled from the screen.
class ThreatScreenshotTest : public WindowFixture {
  protected:
    void Start(int level) {
        Helpers::Seed(3);
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
        MatchStart::Begin(engine, MatchSettings::ForLevel(level));
        Park();
        Frames(200);
        // The screen's size in pixels, for the pointer too.
        Capture();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    Rgb Shot(BoardPoint p, engine::Vec3 offset) {
        const auto [x, y] = PixelOf(p, offset);
        return At(x, y);
    }
    // The output pixel of a point in world units, offset from a cell's centre.
    std::pair<int, int> PixelOf(BoardPoint p, engine::Vec3 offset = {}) {
        const engine::Vec3 world = Board::Instance()->CellWorldPosition(p) + offset;
        return PixelOfWorld(world);
    }
    std::pair<int, int> PixelOfWorld(engine::Vec3 world) {
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const float sx = static_cast<float>(width) / engine.screen.width;
        const float sy = static_cast<float>(height) / engine.screen.height;
        return {static_cast<int>(screen.x * sx), static_cast<int>(height - screen.y * sy)};
    }
    void Mouse(Uint32 type, std::pair<int, int> at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = at.first;
            e.motion.y = at.second;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.first;
            e.button.y = at.second;
        }
        SDL_PushEvent(&e);
    }
    void Click(BoardPoint p) {
        Mouse(SDL_MOUSEMOTION, PixelOf(p));
        Mouse(SDL_MOUSEBUTTONDOWN, PixelOf(p));
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, PixelOf(p));
        Frames(1);
    }
    // The pointer rests beside the board, where it lights nothing.
    std::pair<int, int> Beside() { return PixelOf({0, 0}, {-120, 0, 0}); }
    void Park() { Mouse(SDL_MOUSEMOTION, Beside()); }
    // The darkest pixel in the middle of a cell: the ink of its piece.
    Rgb Ink(BoardPoint p) {
        Rgb darkest{255, 255, 255};
        for (int dy = -14; dy <= 14; dy += 2) {
            for (int dx = -14; dx <= 14; dx += 2) {
                const Rgb c = Shot(p, {static_cast<float>(dx), static_cast<float>(dy), 0});
                if (Luminance(c) < Luminance(darkest)) darkest = c;
            }
        }
        return darkest;
    }
    // The lightest pixel in the middle of a cell.
    Rgb Lightest(BoardPoint p) {
        Rgb lightest{0, 0, 0};
        for (int dy = -14; dy <= 14; dy += 2) {
            for (int dx = -14; dx <= 14; dx += 2) {
                const Rgb c = Shot(p, {static_cast<float>(dx), static_cast<float>(dy), 0});
                if (Luminance(c) > Luminance(lightest)) lightest = c;
            }
        }
        return lightest;
    }
};

TEST_F(ThreatScreenshotTest, AThreatenedUnitCarriesADangerMarkThatReadsOnCellAndPiece) {
    struct Case {
        int level;
        BoardPoint threatened, safe;
        bool lightPieces;
    };
    // Level 1: black Warriors on teal; level 23: grey pieces on the Dark World's cells.
    const std::vector<Case> cases = {{1, {4, 3}, {4, 1}, false}, {23, {1, 7}, {6, 5}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Start(c.level);
        Capture();
        const Rgb core = Shot(c.threatened, kBadgeCore);
        const Rgb rim = Shot(c.threatened, kBadgeRim);
        const Rgb bare = Shot(c.safe, kBadgeCore);
        const Rgb cell = Shot(c.safe, {26, 26, 0});
        const Rgb piece = c.lightPieces ? Lightest(c.safe) : Ink(c.safe);
        // What shows there without the mark may be the piece's outline: the rim or the
        // middle must part the mark from it.
        EXPECT_GE(std::max(Contrast(core, bare), Contrast(rim, bare)), 3)
            << core << " " << rim << " where an unthreatened unit shows " << bare;
        EXPECT_GE(Contrast(core, cell), 3) << core << " on the cell " << cell;
        // Its rim parts it from a light piece, its middle from a dark one.
        EXPECT_GE(std::max(Contrast(core, piece), Contrast(rim, piece)), 3)
            << core << " " << rim << " on the piece " << piece;
        EXPECT_GE(Contrast(core, rim), 3) << core << " " << rim;
    }
}

TEST_F(ThreatScreenshotTest, ThreatFramesStandOutFromTheCellsAndHoldingBrightensOneEnemys) {
    struct Case {
        int level;
        BoardPoint threatened, clear;
    };
    const std::vector<Case> cases = {{1, {3, 2}, {1, 1}}, {23, {3, 7}, {3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Start(c.level);
        Capture();
        const Rgb frame = Shot(c.threatened, kFrame);
        const Rgb inside = Shot(c.threatened, kInside);
        EXPECT_GE(Contrast(frame, inside), 3) << frame << " on " << inside;
        EXPECT_TRUE(Near(Shot(c.clear, kFrame), Shot(c.clear, kInside), 2))
            << "a cell under no threat keeps its plain face";
    }

    // Level 1: the captain at (3, 5) threatens (2, 5) alone; (3, 2) is another Orc's.
    Start(1);
    const BoardPoint orc{3, 5};
    Mouse(SDL_MOUSEMOTION, PixelOf(orc));
    Mouse(SDL_MOUSEBUTTONDOWN, PixelOf(orc));
    Frames(3);
    Capture();
    const Rgb held = Shot({2, 5}, kFrame);
    EXPECT_GT(Luminance(held), Luminance(Shot({3, 2}, {0, 0, 0})));
    EXPECT_GE(Contrast(held, Shot({2, 5}, kInside)), 4.5) << held;
    EXPECT_TRUE(Near(Shot({3, 2}, kFrame), Shot({3, 2}, kInside), 2))
        << "another enemy's threat steps aside";
    Mouse(SDL_MOUSEBUTTONUP, PixelOf(orc));
    Frames(1);
}

TEST_F(ThreatScreenshotTest, TheOverlayFollowsAMoveAndItsUndo) {
    Start(1);
    Capture();
    const std::vector<uint8_t> before = pixels;
    const BoardPoint from{4, 1}, to{3, 2};
    const Rgb bare = Shot(to, kBadgeCore);

    // Each click punches its cell; a unit leaving a cell mid-punch would keep its size.
    Click(from);
    Frames(kPunch);
    Click(to);
    Frames(kPunch);
    Capture();
    EXPECT_GE(Contrast(Shot(to, kBadgeCore), bare), 3) << "the unit stepped into a threat";

    // A click beside the board takes the move back.
    Mouse(SDL_MOUSEMOTION, Beside());
    Mouse(SDL_MOUSEBUTTONDOWN, Beside());
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, Beside());
    Frames(kPunch);
    ASSERT_EQ(Board::Instance()->CellAt(from)->actorType(), ActorType::Warrior);
    Capture();
    int changed = 0;
    for (BoardPoint p : Board::Instance()->grid.Points()) {
        for (engine::Vec3 at : {kBadgeCore, kBadgeRim, kFrame, kInside}) {
            const auto [x, y] = PixelOf(p, at);
            const size_t i = static_cast<size_t>((y * width + x) * 4);
            const Rgb then{before[i], before[i + 1], before[i + 2]};
            changed += !Near(At(x, y), then, 2);
        }
    }
    EXPECT_EQ(changed, 0) << "the board looks as it did before the move";
}

TEST_F(ThreatScreenshotTest, TheEnemyPhaseShowsWhoseTurnItIsAndWhoActs) {
    Start(1);
    for (auto [unit, target] : {std::pair{BoardPoint{4, 1}, BoardPoint{4, 0}},
                                std::pair{BoardPoint{4, 3}, BoardPoint{4, 4}}}) {
        Click(unit);
        Click(unit);
        Click(target);
        Frames(2);
    }
    ASSERT_TRUE(Game::Instance()->isEnemyTurn);
    auto* view = engine.Find("enemyPhaseView")->GetComponent<EnemyPhaseView>();
    Frames(12);  // the banner has faded in
    Capture();
    const auto [bx, by] = PixelOfWorld(engine.Find("turnBannerBand")->transform().position());
    const Rgb band = At(bx - 200, by);
    const Rgb page = At(bx - 200, by - 30);
    EXPECT_GE(Contrast(band, page), 3) << band << " on " << page;
    double label = 1;
    for (int x = bx - 80; x <= bx + 80; ++x) {
        for (int y = by - 12; y <= by + 12; ++y)
            label = std::max(label, Contrast(At(x, y), band));
    }
    EXPECT_GE(label, 4.5);

    bool sawActing = false;
    while (Game::Instance()->isEnemyTurn && !sawActing) {
        Frames(1);
        if (Actor* acting = view->actingEnemy()) {
            Capture();
            // The frame follows its enemy a frame behind: the lightest pixel about its top.
            const engine::Vec3 at = acting->transform().position();
            Rgb mark{0, 0, 0};
            for (float dy = 28; dy <= 42; dy += 1) {
                const auto [x, y] = PixelOfWorld(at + engine::Vec3{0, dy, 0});
                if (Luminance(At(x, y)) > Luminance(mark)) mark = At(x, y);
            }
            const auto [cx, cy] = PixelOfWorld(at + engine::Vec3{-26, -26, 0});
            const Rgb cell = At(cx, cy);
            EXPECT_GE(Contrast(mark, cell), 3) << mark << " on " << cell;
            sawActing = true;
        }
    }
    EXPECT_TRUE(sawActing);
}

}  // namespace
