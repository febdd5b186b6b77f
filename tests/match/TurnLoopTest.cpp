/*
 * These tests play the opening level through clicks and follow a turn from selecting a unit to the
 * enemy phase and back. A unit is selected, moved or kept in place, and then aimed; once the last
 * one has acted, the turn passes to the enemies. Clicks and kills are followed by frames or
 * seconds of engine time wherever the result takes time to appear. Popups and slow motion both act
 * on the time scale, so several tests check that as well as the board.
 */
#include <algorithm>

#include "MatchFixture.h"
#include "board/Constants.h"

namespace {

// Tutorial level 1: Warriors at (4, 3) and (4, 1); Orcs at (3, 5), (4, 5), (5, 5), (3, 3)
// and (5, 3), the first four of them captains.
class TurnLoopTest : public MatchFixture {
  protected:
    void SetUp() override { StartLevel(1); }

    // Select the unit, keep it where it is, and strike `target`.
    void StayAndStrike(int x, int y, int tx, int ty) {
        // The first click selects and the second, on the same cell, moves on to the attack step.
        // The target may be an empty cell: the strike still uses up the unit.
        Click(x, y);
        Click(x, y);
        Click(tx, ty);
        Frames(2);
    }
};

TEST_F(TurnLoopTest, LevelLayoutLandsTopRowFirstWithItsCaptainsAndTurns) {
    EXPECT_EQ(KindAt(4, 3), ActorType::Warrior);
    EXPECT_EQ(KindAt(4, 1), ActorType::Warrior);
    for (auto [x, y] : {std::pair{3, 5}, {4, 5}, {5, 5}, {3, 3}, {5, 3}}) {
        EXPECT_EQ(KindAt(x, y), ActorType::Orc) << x << "," << y;
    }
    EXPECT_TRUE(ActorAt(3, 5)->isCaptain);
    EXPECT_TRUE(ActorAt(3, 3)->isCaptain);
    EXPECT_FALSE(ActorAt(5, 3)->isCaptain);
    EXPECT_EQ(game()->movesRemaining, 10);
    EXPECT_EQ(game()->playerUnitInventory,
              (std::vector<ActorType>{ActorType::Warrior, ActorType::Warrior}));
}

TEST_F(TurnLoopTest, SelectingLightsMovesAndStayingPutEntersTheAttackStep) {
    Click(4, 1);
    ASSERT_FALSE(board()->highlightedPoints.empty());
    // The unit's own cell comes first in the list, and clicking it is how a unit stays put.
    EXPECT_EQ(board()->highlightedPoints.front(), (BoardPoint{4, 1}));
    EXPECT_EQ(board()->CellAt({4, 1})->color(), Constants::korrinYellow());  // a move target too
    Click(4, 1);
    EXPECT_TRUE(board()->attackState);
    EXPECT_FALSE(ActorAt(4, 1)->exhausted);
    // Every point at distance 1, in the board's point order.
    EXPECT_EQ(board()->attackPoints, (std::vector<BoardPoint>{{4, 0}, {3, 1}, {5, 1}, {4, 2}}));
}

TEST_F(TurnLoopTest, TheEnemyPhaseStartsOnlyAfterTheLastUnitHasActed) {
    // This strikes an empty cell, which exhausts one Warrior but leaves the turn count at 10, as
    // the other has yet to act.
    StayAndStrike(4, 1, 4, 2);
    EXPECT_TRUE(ActorAt(4, 1)->exhausted);
    EXPECT_FALSE(game()->isEnemyTurn);
    EXPECT_EQ(game()->movesRemaining, 10);

    StayAndStrike(4, 3, 3, 3);
    EXPECT_EQ(KindAt(3, 3), ActorType::None);  // the captain fell
    EXPECT_TRUE(game()->isEnemyTurn);
    EXPECT_TRUE(game()->inputDisabled);
    // The count drops from 10 to 9 as the enemy phase starts, not when it ends.
    EXPECT_EQ(game()->movesRemaining, 9);
    Settle();
    EXPECT_FALSE(game()->isEnemyTurn);
    EXPECT_FALSE(game()->inputDisabled);
}

TEST_F(TurnLoopTest, TakeBackReturnsAMovedUnitReadyToAct) {
    Click(4, 1);
    Click(4, 0);
    ASSERT_EQ(KindAt(4, 0), ActorType::Warrior);
    EXPECT_TRUE(board()->attackState);
    Click(4, 0, 1);  // secondary click
    Frames(2);
    EXPECT_EQ(KindAt(4, 1), ActorType::Warrior);
    EXPECT_EQ(KindAt(4, 0), ActorType::None);
    // The take-back undoes the attack step as well as the move, so the unit can be selected and
    // moved again.
    EXPECT_FALSE(ActorAt(4, 1)->exhausted);
    EXPECT_FALSE(board()->attackState);
}

TEST_F(TurnLoopTest, StrikingAnAllyAsksFirstAndNoKeepsTheAim) {
    Click(4, 1);
    Click(4, 2);
    ASSERT_TRUE(board()->attackState);
    Click(4, 3);
    EXPECT_EQ(PopupText(), "This attack strikes at an ally! Continue?");
    // The question stops time until it is answered.
    EXPECT_EQ(engine.time.timeScale, 0);
    // Button 2 is the refusal: the ally lives and the unit stays in its attack step, so another
    // target can be chosen.
    PopupManager::Instance()->PressButton(2);
    Frames(2);
    EXPECT_EQ(PopupText(), "");
    EXPECT_TRUE(board()->attackState);
    EXPECT_EQ(KindAt(4, 3), ActorType::Warrior);
}

TEST_F(TurnLoopTest, KillingTheLastCaptainClearsTheFloorEvenWithEnemiesLeft) {
    // These are the four captains. The Orc at (5, 3) is left alive, so the floor is cleared by the
    // captains' deaths and not by an empty board.
    for (auto [x, y] : {std::pair{3, 5}, {4, 5}, {5, 5}, {3, 3}})
        ActorAt(x, y)->Kill();
    Seconds(0.5f);
    EXPECT_TRUE(game()->gameOver);
    EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!");
}

TEST_F(TurnLoopTest, ASecondKillOfADyingActorDoesNothing) {
    Actor* orc = ActorAt(5, 3);
    const size_t units = board()->units.size();
    const int killed = game()->unitsKilledThisTurn;
    orc->Kill();
    // No frame runs between the two calls, so the second reaches an actor that is already dying.
    // The unit list and the kill count must each change by one, not two.
    orc->Kill();
    EXPECT_EQ(board()->units.size(), units - 1);
    EXPECT_EQ(game()->unitsKilledThisTurn, killed + 1);
}

TEST_F(TurnLoopTest, AKilledPlayerUnitLeavesTheInventoryOnceAndSlowsTime) {
    ActorAt(4, 1)->Kill();
    // The inventory holds two entries of the same kind, so removing every Warrior instead of one
    // would leave it empty.
    EXPECT_EQ(game()->playerUnitInventory, (std::vector<ActorType>{ActorType::Warrior}));
    EXPECT_FLOAT_EQ(engine.time.timeScale, Constants::SLOW_DOWN_AMOUNT);
}

TEST_F(TurnLoopTest, TheSlowMotionRunsOutUnderEveryPopupButAPausingOne) {
    struct Case {
        const char* popup;
        bool pauses;
        float scaleAfter;
    };
    // The two popups that do not pause let the countdown finish behind them, so the scale is back
    // at 1. The pausing one holds it at 0 although the same time has passed.
    const std::vector<Case> cases = {
        {"Quit to Main Menu?", false, 1},
        {"The enemy ranks scatter and flee before you.", false, 1},
        {"You have cleared the floor of ruffians!", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        game()->inputDisabled = true;
        game()->SlowDown(Constants::SLOW_DOWN_DURATION);
        ASSERT_FLOAT_EQ(engine.time.timeScale, Constants::SLOW_DOWN_AMOUNT);
        PopupManager::Instance()->ShowPopupOneButton(c.popup, nullptr, c.pauses);
        Seconds(Constants::SLOW_DOWN_DURATION + 0.1f);
        ASSERT_EQ(PopupText(), c.popup);
        EXPECT_FLOAT_EQ(engine.time.timeScale, c.scaleAfter);
        PopupManager::Instance()->PressButton(1);
        Frames(2);
        // A pausing popup gives back the slow motion it stopped, and its whole countdown.
        EXPECT_FLOAT_EQ(engine.time.timeScale, c.pauses ? Constants::SLOW_DOWN_AMOUNT : 1);
        // For the pausing popup the countdown starts only now to run down, so it takes another
        // full duration to reach normal speed.
        Seconds(Constants::SLOW_DOWN_DURATION + 0.1f);
        EXPECT_FLOAT_EQ(engine.time.timeScale, 1);
    }
}

TEST_F(TurnLoopTest, EnemyMovesRunByKindNumberHighestFirst) {
    // Empty the board but for one ready Warrior, then set out the kinds in mixed order.
    for (const auto& ref : std::vector<engine::Ref<Actor>>(board()->units)) {
        // Kill takes an actor off the units list, so the loop walks a copy; changing the list
        // while walking it would break the iteration.
        if (ref && ref->type == ActorType::Orc) ref->Kill();
    }
    Settle();
    Frames(70);
    for (auto [kind, x, y] : {std::tuple{ActorType::Orc, 0, 7},
                              {ActorType::Dwarf, 2, 7},
                              {ActorType::Imp, 4, 7},
                              {ActorType::Box, 6, 7}}) {
        Actor* a = board()->SpawnActor(kind, board()->CellAt({x, y}));
        // A newly spawned enemy sits out the coming phase, so the flag is cleared to let all four
        // take part.
        a->firstTurn = false;
        if (kind == ActorType::Orc) a->SetCaptain(false);
    }
    // Killing the captains above ended the game. The flag is lowered so that EndTurn starts an
    // enemy phase.
    game()->gameOver = false;
    game()->EndTurn();
    ASSERT_TRUE(game()->isEnemyTurn);
    std::vector<ActorType> order;
    for (const auto& ref : game()->enemiesToMove)
        order.push_back(ref->type);
    EXPECT_EQ(order, (std::vector<ActorType>{ActorType::Box, ActorType::Dwarf, ActorType::Imp,
                                             ActorType::Orc}));
    // Each enemy adds one move time, so four enemies make a phase of four.
    EXPECT_NEAR(game()->enemyTurn->Duration(), 4 * Constants::ENEMY_MOVE_TIME, 1e-4);
}

TEST_F(TurnLoopTest, AtOneTurnLeftEndingTheTurnLosesWithoutAnEnemyPhase) {
    game()->movesRemaining = 1;
    // Both strikes hit empty cells, so the turn is used up without a kill that might clear the
    // floor first.
    StayAndStrike(4, 1, 4, 0);
    StayAndStrike(4, 3, 4, 4);
    // The sequence may not exist at all, so the pointer is tested before it is asked whether it is
    // playing.
    EXPECT_FALSE(game()->enemyTurn && game()->enemyTurn->IsPlaying());
    Seconds(1);
    EXPECT_EQ(PopupText(),
              "You stroke your chin and ponder: 'there must be a better way...' \n\nRetry?");
}

}  // namespace
