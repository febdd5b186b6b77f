// What each bot picks from a view it is shown, and that whatever it picks is a player's input.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliApp.h"
#include "app/cli/GameSession.h"
#include "app/sim/Bot.h"
#include "app/sim/BotMatch.h"
#include "app/sim/BotScore.h"
#include "app/sim/GreedyBot.h"
#include "app/sim/SimPlan.h"

namespace {

BotView::Cell Enemy(bool captain = false) {
    BotView::Cell c;
    c.kind = ActorType::Orc;
    c.enemy = true;
    c.captain = captain;
    return c;
}

BotView::Cell Ally() {
    BotView::Cell c;
    c.kind = ActorType::Warrior;
    c.player = true;
    return c;
}

// The grid is indexed row first, so the point (2, 5) lands in cells[5][2]. The point is not range
// checked and must lie on the board.
void Put(BotView& view, BoardPoint p, BotView::Cell cell) {
    view.cells[p.y][p.x] = cell;
}

// The text of a point for a script line.
std::string Cell(BoardPoint p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

}  // namespace

TEST(BotsTest, TheGreedyBotStrikesWhereMostFallWithoutItsAllies) {
    // A target pairs the cell to click with the cells that the strike hits; expected is the
    // clicked cell of the better one.
    struct Case {
        const char* name;
        std::vector<std::pair<BoardPoint, BotView::Cell>> board;
        std::vector<BotView::Target> targets;
        BoardPoint expected;
    };
    // The right target stands second in each row, so a bot that simply took the first would fail.
    // In the last row the strike at (1, 1) hits an enemy and the ally at (2, 2), while (5, 5) hits
    // one enemy and nobody else, so (5, 5) wins although it hits fewer cells.
    const std::vector<Case> cases = {
        {"two enemies over one",
         {{{1, 1}, Enemy()}, {{2, 2}, Enemy()}, {{5, 5}, Enemy()}},
         {{{5, 5}, {{5, 5}}}, {{1, 1}, {{1, 1}, {2, 2}}}},
         {1, 1}},
        {"a captain over two enemies",
         {{{1, 1}, Enemy()}, {{2, 2}, Enemy()}, {{6, 6}, Enemy(true)}},
         {{{1, 1}, {{1, 1}, {2, 2}}}, {{6, 6}, {{6, 6}}}},
         {6, 6}},
        {"not through an ally",
         {{{1, 1}, Enemy()}, {{2, 2}, Ally()}, {{5, 5}, Enemy()}},
         {{{1, 1}, {{1, 1}, {2, 2}}}, {{5, 5}, {{5, 5}}}},
         {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotView view;
        for (const auto& [p, cell] : c.board)
            Put(view, p, cell);
        view.attacking = true;
        view.targets = c.targets;
        // A new bot with the same seed for each row keeps the rows independent of their order.
        const BotAction action = GreedyBot(1).Choose(view);
        EXPECT_EQ(action.kind, BotAction::Kind::ClickCell);
        EXPECT_EQ(action.cell, c.expected);
    }
}

TEST(BotsTest, TheGreedyBotStepsOffThreatenedCellsAndOntoAnAllyOnlyWhenNothingElseIsLit) {
    BotView view;
    Put(view, {3, 3}, Ally());
    Put(view, {3, 4}, Ally());
    Put(view, {7, 7}, Enemy(true));
    view.selected = BoardPoint{3, 3};
    // Of the three, (2, 2) is the farthest from the captain at (7, 7), so distance alone would
    // never pick it. It wins only because the other two are ruled out.
    view.moves = {{4, 4}, {3, 4}, {2, 2}};
    view.threatened[4][4] = true;
    // (4,4) is nearer the captain but threatened; (3,4) holds an ally.
    EXPECT_EQ(GreedyBot(1).Choose(view).cell, (BoardPoint{2, 2}));
    // With the ally's cell as the only move, the bot must still answer with it instead of giving
    // up.
    view.moves = {{3, 4}};
    EXPECT_EQ(GreedyBot(1).Choose(view).cell, (BoardPoint{3, 4}));
}

TEST(BotsTest, AStrikeThatFellsTheOnlyEnemyThreateningItsCellLeavesTheCellSafe) {
    BotView view;
    Put(view, {2, 2}, Enemy());
    Put(view, {5, 5}, Enemy());
    // Each entry pairs an enemy with the cells it threatens. The threatened grid is a separate
    // field that nothing here derives from this list, so the next line sets it by hand and the two
    // must agree.
    view.threats = {{{2, 2}, {{3, 3}}}, {{5, 5}, {{4, 4}}}};
    view.threatened[3][3] = view.threatened[4][4] = true;
    const BotView::Target fellsFirst{{2, 2}, {{2, 2}}};
    const BotView::Target fellsSecond{{5, 5}, {{5, 5}}};
    // Both fell one enemy; only the first also lifts the threat on (3,3).
    EXPECT_GT(BotScore::Strike(view, {3, 3}, fellsFirst),
              BotScore::Strike(view, {3, 3}, fellsSecond));
    // (0, 0) is threatened by nobody. Equal scores mean that felling the enemy removes the whole
    // penalty for standing on (3, 3), not just a part of it.
    EXPECT_EQ(BotScore::Strike(view, {3, 3}, fellsFirst),
              BotScore::Strike(view, {0, 0}, fellsFirst));
    // The mirrored pair shows that the result follows the enemy that falls, not the cell (3, 3) or
    // the first entry.
    EXPECT_EQ(BotScore::Strike(view, {4, 4}, fellsSecond),
              BotScore::Strike(view, {0, 0}, fellsSecond));
}

TEST(BotsTest, EveryBotAnswersAPopupWithItsButtonAndAQuietBoardWithAReadyUnit) {
    BotView popup;
    popup.popupButtons = 2;
    BotView quiet;
    // The lone ally is the only unit of the player's side, so all bots must agree on it, the
    // random one included. Its unequal coordinates would also reveal swapped x and y.
    Put(quiet, {2, 5}, Ally());
    Put(quiet, {6, 1}, Enemy(true));
    for (const std::string& name : Bot::Names()) {
        SCOPED_TRACE(name);
        const auto bot = Bot::Make(name, 7);
        ASSERT_TRUE(bot);
        EXPECT_EQ(bot->name(), name);
        EXPECT_EQ(bot->Choose(popup).kind, BotAction::Kind::PressPopupButton);
        const BotAction action = bot->Choose(quiet);
        EXPECT_EQ(action.kind, BotAction::Kind::ClickCell);
        EXPECT_EQ(action.cell, (BoardPoint{2, 5}));
    }
    // An unknown name gives an empty pointer, so callers have to check the result before using it.
    EXPECT_FALSE(Bot::Make("oracle", 7));
}

// Every action a bot took, written as the command line's clicks, plays the same match: a bot
// can do nothing a player's pointer cannot.
TEST(BotsTest, ABotsMatchIsTheSameMatchPlayedAsPointerClicksThroughTheCommandLine) {
    // SpecOf turns a match number into bot, world, rank and seed, so the six numbers below vary
    // the match without listing specs by hand.
    SimPlan plan;
    plan.bots = Bot::Names();
    plan.worlds = {false, true};
    plan.firstRank = 1;
    plan.lastRank = 4;
    for (std::uint64_t match : {0, 1, 2, 3, 4, 5}) {
        const BotMatch::Spec spec = plan.SpecOf(match);
        SCOPED_TRACE(spec.bot + (spec.dark ? " dark" : " light"));
        std::vector<BotMatch::Taken> taken;
        // The bot's session is gone before the command line's starts: one engine at a time.
        const MatchRow row = [&] {
            GameSession::Settings settings;
            settings.fast = true;
            GameSession session(settings);
            return BotMatch::Play(session, spec, &taken);
        }();
        ASSERT_NE(row.result, "stuck");
        const bool tookBack = std::any_of(taken.begin(), taken.end(), [](const auto& t) {
            return t.action.kind == BotAction::Kind::TakeBack;
        });
        // The look-ahead tries its steps and takes them back; the others never do.
        EXPECT_EQ(tookBack, spec.bot == "lookahead");

        const std::string world = spec.dark ? "dark" : "light";
        // The dark world keeps its ladder under a preference name of its own; the value's name is
        // the same with "Value" added.
        const std::string prefix = spec.dark ? "dCurrentRank" : "currentRank";
        // Rank, value and seed are set before the start line, because the match begins from them.
        // At rank 3 in the light world the script opens with "pref int currentRank 3", "pref int
        // currentRankValue 0", the seed and "start ranked light". The final settle brings the
        // board to rest before the first click.
        std::string script = "pref int " + prefix + " " + std::to_string(spec.rank) +
                             "\npref int " + prefix + "Value 0\nseed " + std::to_string(spec.seed) +
                             "\nstart ranked " + world + "\nsettle\n";
        for (const BotMatch::Taken& t : taken) {
            // An action that was not performed becomes a short wait, so the replay sends no input
            // that the bot's match did not have.
            if (!t.performed) {
                script += "wait 0.017\n";
            } else if (t.action.kind == BotAction::Kind::ClickCell) {
                script += "click " + Cell(t.action.cell) + "\n";
            } else if (t.action.kind == BotAction::Kind::TakeBack) {
                // Taking a step back is a right click on the cell, still something a pointer can
                // do.
                script += "rclick " + Cell(t.action.cell) + "\n";
            } else {
                script += "button " + std::to_string(t.action.button) + "\n";
            }
            script += "settle\n";
        }
        script += "state\nprefs " + prefix + "\nprefs " + prefix + "Value\n";
        std::istringstream in(script);
        std::ostringstream out, err;
        // The replay runs with --fast because the bot's session had settings.fast set.
        ASSERT_EQ(CliApp::Run({"--fast"}, in, out, err), 0) << err.str();
        const std::string printed = out.str();
        EXPECT_NE(printed.find("floor: 0\n"), std::string::npos) << printed;
        // The line break at the end keeps a rank of 1 from matching a printed 12, and the " = "
        // keeps the rank's name from matching the longer one ending in "Value".
        EXPECT_NE(printed.find(prefix + " = " + std::to_string(row.rankAfter) + "\n"),
                  std::string::npos)
            << printed;
        EXPECT_NE(printed.find(prefix + "Value = " + std::to_string(row.valueAfter) + "\n"),
                  std::string::npos)
            << printed;
    }
}
