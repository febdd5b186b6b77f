/*
 * Plays one ranked match in a loop: BotView::Read shows the state, the bot chooses, Perform turns
 * the choice into a pointer click, and Settle runs frames before the next choice. Play stores the
 * starting rank, seeds and starts the match, and fills a MatchRow from a kill listener, from
 * statistics read before and after, and from the RankManager. It works on the GameSession passed
 * in, while PlayAlone makes a new one.
 */
#include "app/sim/BotMatch.h"

#include <stdexcept>

#include "app/cli/GameSession.h"
#include "app/cli/MatchStarter.h"
#include "app/cli/PopupView.h"
#include "app/cli/SceneQuery.h"
#include "app/sim/Bot.h"
#include "app/sim/BotView.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "match/Game.h"
#include "match/RankManager.h"
#include "progress/RankLadder.h"
#include "progress/SaveManager.h"
#include "support/ActorType.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"

namespace {

constexpr int SETTLE_FRAMES = 120 * 60;
// The bot's own choices draw from a stream of their own, apart from the game's.
constexpr std::uint64_t BOT_STREAM = 0x9e3779b97f4a7c15ULL;

// The order matters: a scene load outranks an open popup, and an open popup counts as settled even
// in the enemy turn or with tweens playing, since it needs an answer next.
bool Settled(GameSession& session) {
    engine::Engine& e = session.engine();
    if (e.sceneLoadPending() || session.sceneJustLoaded()) return false;
    if (PopupView(e).open()) return true;
    const Game* game = SceneQuery(e).game();
    if (game && game->isEnemyTurn) return false;
    return !e.routines.HasPending() && !e.tweens.HasFinitePlaying();
}

// Only the match's end sets the floor to 0; gameOver alone marks a cleared floor.
bool Over(GameSession& session) {
    const Game* game = SceneQuery(session.engine()).game();
    return !game || game->currentLevel == 0 || session.engine().activeScene() != "game";
}

// The counters are read as the object is constructed, so one Stats before and one after give the
// match's share: 40 kills before and 46 after make 6.
struct Stats {
    int kills = RankLadder::GetStat(StatType::EnemyKilled);
    int floors = RankLadder::GetStat(StatType::FloorCleared);
    int turns = RankLadder::GetStat(StatType::TurnDone);
};

}  // namespace

void BotMatch::Settle(GameSession& session) {
    // Gives up after 7200 frames, or when Frame returns false, so a return does not prove that the
    // game is settled.
    for (int frame = 0; frame < SETTLE_FRAMES && !Settled(session); ++frame) {
        if (!session.Frame()) return;
    }
}

bool BotMatch::Perform(GameSession& session, const BotAction& action) {
    const SceneQuery scene(session.engine());
    std::optional<engine::Vec2> screen;
    int button = 0;
    switch (action.kind) {
        case BotAction::Kind::ClickCell:
            screen = scene.CellScreenPoint(action.cell);
            break;
        case BotAction::Kind::TakeBack:
            screen = scene.CellScreenPoint(action.cell);
            button = 1;
            break;
        case BotAction::Kind::PressPopupButton:
            if (engine::Button* b = PopupView(session.engine()).button(action.button)) {
                screen = scene.ScreenPointOf(*b);
            }
            break;
    }
    if (!screen) return false;
    session.PointTo(*screen);
    session.Click(button);
    return true;
}

MatchRow BotMatch::Play(GameSession& session, const Spec& spec, std::vector<Taken>* actions) {
    // The xor gives the bot a different seed from the one Helpers gets below, yet one that still
    // follows from spec.seed.
    auto bot = Bot::Make(spec.bot, spec.seed ^ BOT_STREAM);
    if (!bot) throw std::invalid_argument("no bot \"" + spec.bot + "\"");
    MatchRow row;
    row.match = spec.match;
    row.seed = spec.seed;
    row.world = spec.dark ? "dark" : "light";
    row.bot = spec.bot;
    if (spec.rank > 0) {
        // Stored before MatchStarter::Start runs, so that the match starts from this rank with a
        // value of 0; each world has its own pair of keys.
        SaveManager::SetInt(spec.dark ? "dCurrentRank" : "currentRank", spec.rank);
        SaveManager::SetInt(spec.dark ? "dCurrentRankValue" : "currentRankValue", 0);
    }
    const Stats before;
    Helpers::Seed(spec.seed);
    MatchStarter::Start(session, MatchSettings(GameMode::Ranked, spec.dark));
    const SceneQuery scene(session.engine());
    RankManager* ranks = scene.rankManager();
    Board* board = scene.board();
    if (!ranks || !board) throw std::runtime_error("the match scene has no board or no ladder");
    row.rank = row.rankBefore = ranks->mCurrentRank;
    row.valueBefore = ranks->mCurrentRankValue;
    // The lambda holds row by reference, so the listener is removed before row is returned.
    const auto listener = board->actorKilled.AddListener([&row](Actor& actor) {
        if (BotView::IsPlayerKind(actor.type)) {
            ++row.lost;
        } else {
            ++row.killsByKind[ActorTypeName(actor.type)];
        }
    });
    Settle(session);
    for (int n = 0; n < MAX_ACTIONS && !Over(session); ++n) {
        const BotAction action = bot->Choose(BotView::Read(session.engine()));
        const bool performed = Perform(session, action);
        // Nothing was pressed, so a frame is run here; Settle may return without running one, and
        // the game would then stand still.
        if (!performed) session.Frame();
        if (actions) actions->push_back({action, performed});
        Settle(session);
    }
    board->actorKilled.RemoveListener(listener);
    const Stats after;
    row.kills = after.kills - before.kills;
    row.floors = after.floors - before.floors;
    row.turns = after.turns - before.turns;
    row.rankAfter = ranks->mCurrentRank;
    row.valueAfter = ranks->mCurrentRankValue;
    // The loop ran out of MAX_ACTIONS with the match still going.
    if (!Over(session)) {
        row.result = "stuck";
    } else {
        row.result = ranks->lastResultPlayerWon() ? "win" : "loss";
    }
    return row;
}

MatchRow BotMatch::PlayAlone(const Spec& spec) {
    GameSession::Settings settings;
    settings.fast = true;
    settings.seed = spec.seed;
    GameSession session(settings);
    return Play(session, spec);
}
