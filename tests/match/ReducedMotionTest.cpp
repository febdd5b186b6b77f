#include <string>
#include <vector>

#include "MatchFixture.h"
#include "app/cli/OutputFormat.h"
#include "progress/PlaySettings.h"

namespace {

// Reduced motion stills the camera, the turns counter and the cells, and the game it plays
// is the same game.
class ReducedMotionTest : public MatchFixture {
  protected:
    // How far a transform strays from where it stood over the next second and a half.
    float Strays(const engine::Transform& t) {
        const engine::Vec3 start = t.localPosition;
        float most = 0;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            const engine::Vec3 d = t.localPosition - start;
            most = std::max(most, std::abs(d.x) + std::abs(d.y));
        }
        return most;
    }
    // The first level played a little way: the upper Warrior stays and strikes the Orc to
    // its right, the lower one moves and strikes at nothing, and the enemies answer.
    std::vector<std::string> Play() {
        Helpers::Seed(99);
        StartLevel(1);
        Click(4, 3);
        Click(4, 3);
        Click(5, 3);
        Settle();
        Click(4, 1);
        Click(3, 1);
        Click(3, 2);
        Settle();
        std::vector<std::string> seen = OutputFormat::BoardRows(*board());
        seen.push_back("turns " + std::to_string(game()->movesRemaining));
        return seen;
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
        EXPECT_EQ(cell.localScale.x > 1, !reduced);
        game()->EndTurn();
        const float moved = Strays(game()->turnsTextMesh->transform());
        EXPECT_EQ(moved > 1, !reduced) << moved;
    }
}

TEST_F(ReducedMotionTest, TheSameMovesPlayTheSameGame) {
    PlaySettings::SetReducedMotion(false);
    const auto moving = Play();
    PlaySettings::SetReducedMotion(true);
    const auto still = Play();
    EXPECT_EQ(still, moving);
    EXPECT_NE(moving.back(), "turns 10") << "an enemy phase was played";
}

}  // namespace
