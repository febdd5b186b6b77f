#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "app/cli/OutputFormat.h"
#include "board/Constants.h"
#include "progress/PlaySettings.h"

namespace {

// The enemy phase as the player watches it. Tutorial level 1: Warriors at (4, 3) and (4, 1)
// among five Orcs, two of them beside the Warrior at (4, 3).
class EnemyPhaseTest : public MatchFixture {
  protected:
    // Both Warriors strike empty cells, leaving the one at (4, 3) to the Orcs beside it.
    void EndTheTurn() {
        for (auto [x, y, tx, ty] : {std::tuple{4, 1, 4, 0}, {4, 3, 4, 4}}) {
            Click(x, y);
            Click(x, y);
            Click(tx, ty);
            Frames(2);
        }
        ASSERT_TRUE(game()->isEnemyTurn);
    }

    struct Phase {
        std::vector<std::string> board;
        int frames = 0;
        float gameSeconds = 0;
        std::set<float> scales;
        bool scaleFollowsTheSlowMotion = true;
    };
    // One enemy phase of level 1 at `speed`, the Orcs' choices drawn from the same seed.
    Phase Run(int speed) {
        PlaySettings::SetEnemyPhaseSpeed(speed);
        StartLevel(1);
        Helpers::Seed(99);
        Phase phase;
        EXPECT_FLOAT_EQ(engine.time.timeScale, 1) << "the player's turn runs at its own pace";
        EndTheTurn();
        const float start = engine.time.time;
        while (game()->isEnemyTurn && phase.frames < 6000) {
            const float scale = engine.time.timeScale;
            phase.scales.insert(scale);
            const float expected =
                game()->slowdownTimeLeft > 0 ? Constants::SLOW_DOWN_AMOUNT : speed;
            phase.scaleFollowsTheSlowMotion &= scale == expected;
            Frames(1);
            ++phase.frames;
        }
        phase.gameSeconds = engine.time.time - start;
        EXPECT_FLOAT_EQ(engine.time.timeScale, 1) << "back to the player's pace";
        Settle();
        phase.board = OutputFormat::BoardRows(*board());
        return phase;
    }
};

TEST_F(EnemyPhaseTest, TheSpeedIsTheTimeScaleOfThePhaseAloneAndChangesNoOutcome) {
    const Phase base = Run(1);
    ASSERT_TRUE(base.scales.count(Constants::SLOW_DOWN_AMOUNT)) << "a Warrior falls";
    for (int speed : {2, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        const Phase phase = Run(speed);
        EXPECT_EQ(phase.board, base.board);
        EXPECT_TRUE(phase.scaleFollowsTheSlowMotion);
        EXPECT_TRUE(phase.scales.count(static_cast<float>(speed)));
        // The same game time in less real time; the slow motion keeps its real seconds.
        EXPECT_NEAR(phase.gameSeconds, base.gameSeconds, speed / 60.0f + 1e-3f);
        EXPECT_LT(phase.frames, base.frames);
    }
    EXPECT_TRUE(base.scaleFollowsTheSlowMotion);
}

TEST_F(EnemyPhaseTest, TheTimedClockLosesNoSecondToTheSpeed) {
    std::vector<int> seconds;
    for (int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Helpers::Seed(5);
        PlaySettings::SetEnemyPhaseSpeed(speed);
        StartMode(GameMode::Endless, false, true);
        Seconds(3.2f);
        const int before = game()->secondsRemaining;
        game()->EndTurn();
        ASSERT_TRUE(game()->isEnemyTurn);
        while (game()->isEnemyTurn)
            Frames(1);
        EXPECT_EQ(game()->secondsRemaining, before) << "the clock stands through the phase";
        Seconds(2.5f);
        seconds.push_back(game()->secondsRemaining);
    }
    EXPECT_EQ(seconds[0], seconds[1]);
}

}  // namespace
