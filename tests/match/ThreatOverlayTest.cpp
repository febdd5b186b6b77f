#include <algorithm>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "board/Enemy.h"
#include "match/ThreatOverlay.h"
#include "progress/PlaySettings.h"

namespace {

// What the overlay draws, against the enemies' own threats as the board reports them.
class ThreatOverlayTest : public MatchFixture {
  protected:
    ThreatOverlay* overlay() { return engine.Find("threatOverlay")->GetComponent<ThreatOverlay>(); }

    // Every on-board cell some enemy threatens, each once, in the board's point order.
    std::vector<BoardPoint> Union(bool includeNewcomers = false) {
        std::vector<BoardPoint> cells;
        for (const auto& ref : board()->units) {
            Actor* a = ref.get();
            if (!a || !a->isEnemy || (a->firstTurn && !includeNewcomers)) continue;
            for (BoardPoint p : a->AsEnemy()->GetEnemyAttacks()) {
                if (board()->Contains(p)) cells.push_back(p);
            }
        }
        return InBoardOrder(cells);
    }
    std::vector<BoardPoint> InBoardOrder(const std::vector<BoardPoint>& cells) {
        std::vector<BoardPoint> out;
        for (BoardPoint p : board()->grid.Points()) {
            if (std::find(cells.begin(), cells.end(), p) != cells.end()) out.push_back(p);
        }
        return out;
    }
    std::vector<BoardPoint> PlayerCellsIn(const std::vector<BoardPoint>& cells) {
        std::vector<BoardPoint> out;
        for (BoardPoint p : cells) {
            const Actor* a = board()->CellAt(p)->actor.get();
            if (a && !a->isEnemy) out.push_back(p);
        }
        return out;
    }
    void ExpectShowsEveryThreat() {
        const std::vector<BoardPoint> threats = Union();
        EXPECT_EQ(overlay()->shownPoints(), threats);
        EXPECT_EQ(overlay()->endangeredPoints(), PlayerCellsIn(threats));
        EXPECT_FALSE(overlay()->showsHeldEnemy());
    }
    // The primary button pressed over a cell and kept down.
    void Hold(int x, int y) {
        const engine::Vec3 world = board()->CellWorldPosition({x, y});
        const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine.inputFeed.SetPointer({screen.x, screen.y});
        engine.inputFeed.SetButton(0, true);
        Frames(2);
    }
    void Release() {
        engine.inputFeed.SetButton(0, false);
        Frames(1);
    }
};

TEST_F(ThreatOverlayTest, ShowsTheUnionOfEveryEnemysThreatOnEachLayout) {
    for (int level = 1; level <= 24; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StartLevel(level);
        ASSERT_FALSE(Union().empty());
        ExpectShowsEveryThreat();
    }
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "ranked dark" : "ranked light");
        StartMode(GameMode::Ranked, dark);
        // The welcome popup leaves the board as it is.
        ExpectShowsEveryThreat();
    }
}

TEST_F(ThreatOverlayTest, FollowsAMoveAndItsUndo) {
    // Tutorial level 1: the Warrior at (4, 1) stands clear of the Orcs; (3, 2) is beside one.
    StartLevel(1);
    const std::vector<BoardPoint> before = overlay()->endangeredPoints();
    ASSERT_EQ(std::count(before.begin(), before.end(), BoardPoint{4, 1}), 0);
    Click(4, 1);
    Click(3, 2);
    Frames(20);
    ASSERT_EQ(KindAt(3, 2), ActorType::Warrior);
    ExpectShowsEveryThreat();
    EXPECT_EQ(std::count(overlay()->endangeredPoints().begin(), overlay()->endangeredPoints().end(),
                         BoardPoint{3, 2}),
              1);
    Click(-1, 0);  // beside the board: the take-back
    Frames(20);
    ASSERT_EQ(KindAt(4, 1), ActorType::Warrior);
    ExpectShowsEveryThreat();
    EXPECT_EQ(overlay()->endangeredPoints(), before);
}

TEST_F(ThreatOverlayTest, FollowsAKillAndIsEmptyThroughTheEnemyPhase) {
    StartLevel(1);
    const size_t threatened = overlay()->shownPoints().size();
    // The Warrior at (4, 1) strikes nothing; the one at (4, 3) fells the Orc at (5, 3).
    Click(4, 1);
    Click(4, 1);
    Click(4, 0);
    Frames(2);
    Click(4, 3);
    Click(4, 3);
    Click(5, 3);
    Frames(2);
    ASSERT_TRUE(game()->isEnemyTurn);
    EXPECT_TRUE(overlay()->shownPoints().empty());
    EXPECT_TRUE(overlay()->endangeredPoints().empty());
    while (game()->isEnemyTurn) {
        Frames(1);
        ASSERT_TRUE(overlay()->shownPoints().empty());
    }
    Frames(1);
    ExpectShowsEveryThreat();
    EXPECT_NE(overlay()->shownPoints().size(), threatened);
}

TEST_F(ThreatOverlayTest, HoldingOnAnEnemyShowsItsThreatAlone) {
    StartLevel(1);
    Hold(3, 5);
    const std::vector<BoardPoint> own = InBoardOrder(ActorAt(3, 5)->AsEnemy()->GetEnemyAttacks());
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(overlay()->showsHeldEnemy());
    EXPECT_EQ(overlay()->shownPoints(), own);
    EXPECT_NE(overlay()->shownPoints(), Union());
    Release();
    Click(0, 0);  // the pointer leaves the Orc, and the preview with it
    ExpectShowsEveryThreat();
}

TEST_F(ThreatOverlayTest, TheSettingTurnsTheAlwaysOnOverlayOffButNotTheHold) {
    PlaySettings::SetThreatOverlay(false);
    StartLevel(1);
    ASSERT_FALSE(Union().empty());
    EXPECT_TRUE(overlay()->shownPoints().empty());
    EXPECT_TRUE(overlay()->endangeredPoints().empty());
    Hold(3, 5);
    EXPECT_TRUE(overlay()->showsHeldEnemy());
    EXPECT_FALSE(overlay()->shownPoints().empty());
}

TEST_F(ThreatOverlayTest, AnEnemyArrivedThisTurnThreatensNothingYet) {
    StartLevel(1);
    const std::vector<BoardPoint> before = overlay()->shownPoints();
    // Like a Cube split off in the player's turn, a newcomer waits out the coming phase.
    Actor* newcomer = board()->SpawnActor(ActorType::Orc, board()->CellAt({0, 0}));
    ASSERT_TRUE(newcomer->firstTurn);
    Frames(1);
    EXPECT_EQ(overlay()->shownPoints(), before);
    EXPECT_NE(Union(true), before);
}

}  // namespace
