// Whole matches played by random clicks: whatever the player does, the rules raise no error
// and nothing breaks (run under the sanitizers in CI).
#include <random>

#include "MatchFixture.h"
#include "progress/SaveManager.h"

namespace {

// One run of the monkey. The seed feeds both the game's generator and the monkey's own, so a
// failing case can be played again with the same choices.
struct MonkeyCase {
    GameMode mode;
    bool dark;
    int rank;
    std::uint64_t seed;
};

class MonkeyTest : public MatchFixture, public ::testing::WithParamInterface<MonkeyCase> {
  protected:
    std::vector<std::string> errors;
    // Runs beside the fixture's own listener and keeps only messages that count as failures. It is
    // declared after errors, so the list exists before the first message can arrive.
    int listener = engine::LogEvents::Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception ||
                type == engine::LogType::Assert) {
                errors.push_back(text);
            }
        });
    ~MonkeyTest() override { engine::LogEvents::Unsubscribe(listener); }
};

TEST_P(MonkeyTest, RandomPlayRaisesNoError) {
    const MonkeyCase c = GetParam();
    // Each world keeps its rank under its own key, and the rank is stored before the match starts.
    SaveManager::SetInt(c.dark ? "dCurrentRank" : "currentRank", c.rank);
    Helpers::Seed(c.seed);
    StartMode(c.mode, c.dark);
    std::mt19937 monkey(static_cast<std::uint32_t>(c.seed));
    // The limit counts popups and waits as steps too. Play also stops once the match scene is
    // left.
    for (int step = 0; step < 1500 && engine.activeScene() == "game"; ++step) {
        PopupManager* popups = PopupManager::GetPrivateInstance();
        if (popups && popups->HasOpenPopup()) {
            popups->PressButton(1);
            Frames(3);
            continue;
        }
        // A click would be wasted while input is off, so some time is let pass instead.
        if (game()->inputDisabled) {
            Frames(10);
            continue;
        }
        // Mostly a sensible next click, sometimes any click at all (beside the board too).
        auto pick = [&](const std::vector<BoardPoint>& points) {
            // The list must not be empty, since the remainder by zero is undefined. The calls
            // below check that first.
            return points[monkey() % points.size()];
        };
        std::vector<BoardPoint> ready;
        for (const auto& ref : board()->units) {
            if (ref && ref->Selectable() && ref->cell) ready.push_back(ref->cell->point);
        }
        // x runs from -1 to 8 and y from 0 to 7, so two of the ten columns lie beside the board.
        BoardPoint target{static_cast<int>(monkey() % 10) - 1, static_cast<int>(monkey() % 8)};
        // Seven times in eight the random square gives way to a useful one: a target while
        // attacking, else a highlighted square, else a unit that can be selected.
        if (monkey() % 8 != 0) {
            if (board()->attackState && !board()->attackPoints.empty()) {
                target = pick(board()->attackPoints);
            } else if (!board()->highlightedPoints.empty()) {
                target = pick(board()->highlightedPoints);
            } else if (!ready.empty()) {
                target = pick(ready);
            }
        }
        Click(target.x, target.y, monkey() % 16 == 0 ? 1 : 0);
    }
    // The message is built only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The monkey did play: turns ended and enemies moved.
    EXPECT_GT(SaveManager::GetInt("TurnDone"), 0);
}

// Ranked play is covered at a low and a higher rank in both worlds. Each case has its own seed, so
// no two share the same random choices.
INSTANTIATE_TEST_SUITE_P(Matches, MonkeyTest,
                         ::testing::Values(MonkeyCase{GameMode::Ranked, false, 1, 1},
                                           MonkeyCase{GameMode::Ranked, false, 12, 2},
                                           MonkeyCase{GameMode::Ranked, true, 1, 3},
                                           MonkeyCase{GameMode::Ranked, true, 12, 4},
                                           MonkeyCase{GameMode::Endless, false, 20, 5},
                                           MonkeyCase{GameMode::Endless, true, 20, 6},
                                           MonkeyCase{GameMode::Placement, false, 1, 7}));

}  // namespace
