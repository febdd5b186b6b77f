/*
 * Plays enemy phases frame by frame and watches what the player would see. EndTheTurn() hands the
 * turn over with real clicks, after which a test steps single frames while isEnemyTurn holds and
 * samples the time scale, the acting enemy, the trails or the banner. Run() packs one such phase
 * into a Phase record, so that phases at different speeds can be compared. Settle() comes before
 * the checks on what must be gone once the game waits for the player.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "app/cli/OutputFormat.h"
#include "board/Constants.h"
#include "match/EnemyPhaseView.h"
#include "match/TurnBanner.h"
#include "progress/PlaySettings.h"

namespace {

// The enemy phase as the player watches it: its speed, the acting enemy, the trails and the
// banners. Tutorial level 1: Warriors at (4, 3) and (4, 1) among five Orcs, two of them
// beside the Warrior at (4, 3).
class EnemyPhaseTest : public MatchFixture {
  protected:
    EnemyPhaseView* view() { return engine.Find("enemyPhaseView")->GetComponent<EnemyPhaseView>(); }
    TurnBanner* banner() { return view()->banner.get(); }

    // Both Warriors strike empty cells, leaving the one at (4, 3) to the Orcs beside it.
    void EndTheTurn() {
        // Each entry is a Warrior's cell and then its target: two clicks on the Warrior and one on
        // the target. Once both have acted the enemy turn must have begun, which the tests rely
        // on.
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
        // Starts true and is only ever cleared, so a single frame with the wrong scale is enough
        // to fail it.
        bool scaleFollowsTheSlowMotion = true;
    };
    // One enemy phase of level 1 at `speed`, the Orcs' choices drawn from the same seed.
    Phase Run(int speed) {
        PlaySettings::SetEnemyPhaseSpeed(speed);
        StartLevel(1);
        // Seeding after the level has started gives the phase the same random numbers at every
        // speed, whatever was drawn before.
        Helpers::Seed(99);
        Phase phase;
        EXPECT_FLOAT_EQ(engine.time.timeScale, 1) << "the player's turn runs at its own pace";
        EndTheTurn();
        const float start = engine.time.time;
        // The frame limit ends the loop if the phase never does.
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

// The base run must contain slow motion, or the comparison would not cover it. Game time may
// differ by one frame, which at speed 4 is 4/60 or about 0.067 s, while the number of frames has
// to fall.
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

// The match clock is read before the phase, right after it and 2.5 s later. The first two must
// agree at either speed, and the last reading must be the same for both speeds. Seeding before
// StartMode keeps the two matches alike.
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

TEST_F(EnemyPhaseTest, TheActingEnemyIsMarkedForItsStepAndItsMoveLeavesATrail) {
    StartLevel(1);
    EndTheTurn();
    std::vector<Actor*> marked;
    bool trailed = false;
    float markedFor = 0, longestMark = 0;
    while (game()->isEnemyTurn) {
        Actor* acting = view()->actingEnemy();
        // An enemy is added only when it differs from the last one, so gaps without an acting
        // enemy do not count it twice. Its time starts again at zero and then sums the frames, to
        // be held against ENEMY_MOVE_TIME.
        if (acting && (marked.empty() || marked.back() != acting)) {
            marked.push_back(acting);
            markedFor = 0;
        }
        if (acting) {
            EXPECT_TRUE(acting->isEnemy);
            markedFor += engine.time.deltaTime;
            longestMark = std::max(longestMark, markedFor);
        }
        trailed |= view()->trailsShown() > 0;
        Frames(1);
    }
    EXPECT_EQ(marked.size(), 5u) << "each Orc in its turn";
    EXPECT_TRUE(trailed);
    EXPECT_LE(longestMark, Constants::ENEMY_MOVE_TIME + 1e-4f);
    Settle();
    EXPECT_EQ(view()->actingEnemy(), nullptr);
    EXPECT_EQ(view()->trailsShown(), 0);
}

TEST_F(EnemyPhaseTest, BannersTellWhoseTurnItIsAndAreGoneWhenTheGameWaits) {
    StartLevel(1);
    EXPECT_FALSE(banner()->shown());
    EndTheTurn();
    EXPECT_EQ(banner()->text(), "Enemy turn");
    while (game()->isEnemyTurn)
        Frames(1);
    EXPECT_EQ(banner()->text(), "Your turn");
    Settle();
    EXPECT_FALSE(banner()->shown());
    for (const std::string& line : OutputFormat::Texts(engine))
        EXPECT_EQ(line.find("turnBanner"), std::string::npos) << line;
}

// With one move remaining, the second Warrior's strike ends the match instead of starting an enemy
// phase. The banner must stay hidden both straight after the strike and a second later, when the
// popup is up.
TEST_F(EnemyPhaseTest, NoBannerAnnouncesAPhaseThatDoesNotCome) {
    StartLevel(1);
    game()->movesRemaining = 1;
    Click(4, 1);
    Click(4, 1);
    Click(4, 0);
    Frames(2);
    Click(4, 3);
    Click(4, 3);
    Click(4, 4);
    Frames(2);
    EXPECT_FALSE(banner()->shown());
    Seconds(1);
    ASSERT_FALSE(PopupText().empty());
    EXPECT_FALSE(banner()->shown());
}

}  // namespace
