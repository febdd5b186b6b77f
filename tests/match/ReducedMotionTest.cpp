/*
 * Each test plays the same steps twice, first with full motion and then with reduced motion, and
 * measures how far something moves or grows. The full-motion pass matters as much as the other: it
 * shows that the effect exists and that the measurement can see it. The setting is changed before
 * the level starts in each pass.
 */
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "progress/PlaySettings.h"

namespace {

// Reduced motion stills the camera, the turns counter and the cells. That it plays the same
// game is shown by the scenarios level01-strike-full-motion and -reduced-motion.
class ReducedMotionTest : public MatchFixture {
  protected:
    // How far a transform strays from where it stood over the next second and a half.
    float Strays(const engine::Transform& t) {
        // The start is copied while t stays a reference, so each frame compares the live position
        // with the old one. The distance is the sum of both axes: a shift of 3 across and 4 down
        // counts as 7. Depth is ignored.
        const engine::Vec3 start = t.localPosition;
        // The largest distance is kept because a shake may end where it began, and a look at the
        // last frame alone would then find no movement.
        float most = 0;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            const engine::Vec3 d = t.localPosition - start;
            most = std::max(most, std::abs(d.x) + std::abs(d.y));
        }
        return most;
    }
};

TEST_F(ReducedMotionTest, ACaptainsDeathShakesTheCameraOnlyWithMotion) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        PlaySettings::SetReducedMotion(reduced);
        StartLevel(1);
        Actor* captain = ActorAt(3, 3);
        ASSERT_TRUE(captain && captain->isCaptain);
        captain->Kill();
        const float moved = Strays(engine::Camera::main()->transform());
        if (reduced) {
            EXPECT_EQ(moved, 0);
        } else {
            EXPECT_GT(moved, 5);
        }
    }
}

TEST_F(ReducedMotionTest, TheTurnsCounterAndAClickedCellHoldStillWithReducedMotion) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        PlaySettings::SetReducedMotion(reduced);
        StartLevel(1);
        const engine::Transform& cell = board()->CellAt({1, 1})->transform();
        Click(1, 1);
        Frames(2);
        // The scale is read two frames after the click, so the growth must have begun by then.
        EXPECT_EQ(cell.localScale.x > 1, !reduced);
        game()->EndTurn();
        const float moved = Strays(game()->turnsTextMesh->transform());
        EXPECT_EQ(moved > 1, !reduced) << moved;
    }
}

TEST_F(ReducedMotionTest, TheCellsWaitInPlaceOfFlyingIn) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        PlaySettings::SetReducedMotion(reduced);
        MatchStart::Begin(engine, MatchSettings::ForLevel(1));
        // Only two frames pass, so cells that fly in are still on their way and more than 1 from
        // their final place.
        Frames(2);
        int away = 0;
        for (BoardPoint p : board()->grid.Points()) {
            const KorrinCell* cell = board()->CellAt(p);
            const engine::Vec3 d = cell->transform().localPosition - cell->finalPos;
            away += std::abs(d.x) + std::abs(d.y) > 1;
        }
        EXPECT_EQ(away > 0, !reduced) << away;
    }
}

}  // namespace
