/*
 * Plays randomly chosen matches through the real engine with random input and checks the game's
 * state between actions. PlayMatch drives it: it stores ladder values, begins a match, then
 * repeats a random action, a wait until the game is quiet, and the checks, until a limit is
 * reached or the match scene is left. The choices made here come from one generator, monkey_, so
 * the number and order of draws are part of what a seed means, and adding a draw changes what
 * follows it. The log listener gathers errors on the side for PlayMatch to find. The first broken
 * rule is kept in failure_ and ends the match.
 */
#include "Soak.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "match/Game.h"
#include "match/Levels.h"
#include "match/MatchStart.h"
#include "match/RankManager.h"
#include "progress/RankLadder.h"
#include "progress/SaveManager.h"
#include "screens/GameContent.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

namespace {

constexpr float FRAME = 1.0f / 60;
// Long enough for the slowest enemy phase; a game that takes longer has hung.
constexpr int SETTLE_FRAMES = 60 * 60;

// Both bands have five entries because RandomMatch indexes either one with Pick(0, 4).
const std::vector<ActorType> kLightBand = {ActorType::Warrior, ActorType::Cavalry, ActorType::Mage,
                                           ActorType::Wizard, ActorType::Paladin};
const std::vector<ActorType> kDarkBand = {ActorType::Barbarian, ActorType::Weaver,
                                          ActorType::ForceMage, ActorType::Lancer,
                                          ActorType::Reaper};

}  // namespace

Soak::Soak(std::uint64_t seed) : monkey_(seed), seed_(seed) {
    engine::LogEvents::SetEchoToStderr(false);
    // Subscribed before the content is registered, so errors logged during registration count too.
    // The callback holds this, which is why the destructor must unsubscribe it.
    listener_ = engine::LogEvents::Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception ||
                type == engine::LogType::Assert) {
                errors_.push_back(text);
            }
        });
    GameContent::Register(engine_, GameContent::DefaultAssetDir());
}

Soak::~Soak() {
    engine::LogEvents::Unsubscribe(listener_);
}

// Both ends are included, and low must not exceed high. The distribution is made afresh for each
// call, so monkey_ holds all the random state.
int Soak::Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(monkey_);
}

// Six equally likely kinds of match. The world is drawn first even though a fixed level ignores
// it.
MatchSettings Soak::RandomMatch() {
    const bool dark = Pick(0, 1) == 1;
    switch (Pick(0, 5)) {
        case 0: {
            Levels::Init();
            auto level = Levels::dict.begin();
            // Needs at least one level: an empty dict would ask Pick for the range 0 to -1.
            std::advance(level, Pick(0, static_cast<int>(Levels::dict.size()) - 1));
            return MatchSettings::ForLevel(level->first);
        }
        case 1: {
            MatchSettings settings(GameMode::Practice, dark);
            settings.practiceRank = Pick(1, 30);
            const auto& band = dark ? kDarkBand : kLightBand;
            // The count is drawn once, as the loop starts. Zero to three units are added, and the
            // same kind may come up more than once.
            for (int n = Pick(0, 3); n > 0; --n)
                settings.practicePlayerUnits.push_back(band[static_cast<size_t>(Pick(0, 4))]);
            return settings;
        }
        case 2:
            return MatchSettings(GameMode::Placement, dark);
        case 3:
            return MatchSettings(GameMode::Endless, dark);
        case 4:
            return MatchSettings(GameMode::Endless, dark, /*timedRun=*/true);
        default:
            return MatchSettings(GameMode::Ranked, dark);
    }
}

// Writes both worlds' values, since it runs before the match, and so its world, is chosen. They
// lie within the limits CheckLadder tests, so a later breach comes from play and not from the
// starting values.
void Soak::StoreSaneLadder() {
    // Sane values only: what an extreme stored value does is the loader's business.
    for (const bool dark : {false, true}) {
        SaveManager::SetInt(dark ? "dCurrentRank" : "currentRank", Pick(1, 30));
        SaveManager::SetInt(dark ? "dCurrentRankValue" : "currentRankValue",
                            Pick(-RankLadder::MAX_CHANGE, RankLadder::MAX_CHANGE));
        SaveManager::SetInt(dark ? "dStreakNum" : "streakNum", Pick(0, 5));
        SaveManager::SetInt(dark ? "dLastResultPlayerWon" : "lastResultPlayerWon", Pick(0, 1));
    }
}

void Soak::Frames(int count) {
    for (int i = 0; i < count; ++i)
        engine_.Step(FRAME);
}

bool Soak::InMatch() const {
    // The match scene's game is found on first use; its board is there from the start.
    return engine_.activeScene() == "game" && !engine_.sceneLoadPending() &&
           Board::GetPrivateInstance();
}

// Steps until the game needs input or the match is gone, and returns false if that takes more than
// 3600 frames, a minute of game time. The state is tested before stepping, so a quiet game costs
// no frame. Endless tweens are left out of the test because waiting for them would never finish.
bool Soak::Settle() {
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        if (!InMatch()) return true;
        PopupManager* popups = PopupManager::GetPrivateInstance();
        if (popups && popups->HasOpenPopup()) return true;
        if (!Game::Instance()->isEnemyTurn && !engine_.routines.HasPending() &&
            !engine_.tweens.HasFinitePlaying()) {
            return true;
        }
        Frames(1);
    }
    return false;
}

// The button is held for one frame and released for the next, so the game sees a press and a
// release as separate steps. The point may lie beside the board, as RandomAction sometimes asks.
void Soak::ClickCell(BoardPoint p, int button) {
    const engine::Vec3 world = Board::Instance()->CellWorldPosition(p);
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    engine_.inputFeed.SetPointer({screen.x, screen.y});
    engine_.inputFeed.SetButton(button, true);
    Frames(1);
    engine_.inputFeed.SetButton(button, false);
    Frames(1);
}

// Does one thing, by priority: answer an open popup, wait while input is disabled, use the
// keyboard about once in 25 times, or else click a cell. Waiting counts as an action for PlayMatch
// too, so a long stretch of disabled input uses up the action limit.
void Soak::RandomAction() {
    PopupManager* popups = PopupManager::GetPrivateInstance();
    if (popups && popups->HasOpenPopup()) {
        // Mostly on with the match; now and then the other way, to the menu too.
        popups->PressButton(Pick(0, 3) == 0 ? 2 : 1);
        Frames(3);
        return;
    }
    Game* game = Game::Instance();
    Board* board = Board::Instance();
    if (game->inputDisabled) {
        Frames(10);
        return;
    }
    if (Pick(0, 24) == 0) {
        // The keyboard path: a cursor move or a confirm.
        static const char* const kAxes[] = {"Horizontal", "Vertical"};
        if (Pick(0, 1) == 0) {
            engine_.inputFeed.SetVirtualButton("Submit", true);
            Frames(1);
            engine_.inputFeed.SetVirtualButton("Submit", false);
        } else {
            const char* axis = kAxes[Pick(0, 1)];
            // The axis is pushed for a single frame and then returned to 0, so that it doesn't
            // stay held into later actions.
            engine_.inputFeed.SetAxis(axis, Pick(0, 1) == 0 ? -1.0f : 1.0f);
            Frames(1);
            engine_.inputFeed.SetAxis(axis, 0);
        }
        Frames(1);
        return;
    }
    // As the monkey test: mostly a sensible next click, sometimes any click, beside the board
    // too.
    auto pick = [&](const std::vector<BoardPoint>& points) {
        return points[static_cast<size_t>(Pick(0, static_cast<int>(points.size()) - 1))];
    };
    std::vector<BoardPoint> ready;
    for (const auto& ref : board->units) {
        if (ref && ref->Selectable() && ref->cell) ready.push_back(ref->cell->point);
    }
    // x runs one column past the board on either side, while y stays on it. This target stands in
    // one case out of eight, or when there is nothing sensible to click.
    BoardPoint target{Pick(-1, Board::width), Pick(0, Board::height - 1)};
    if (Pick(0, 7) != 0) {
        // Attack targets come before highlighted cells, and those before units that can be
        // selected, so a started move tends to be carried through. Each list is tested for being
        // empty first, as pick needs at least one point.
        if (board->attackState && !board->attackPoints.empty()) {
            target = pick(board->attackPoints);
        } else if (!board->highlightedPoints.empty()) {
            target = pick(board->highlightedPoints);
        } else if (!ready.empty()) {
            target = pick(ready);
        }
    }
    ClickCell(target, Pick(0, 15) == 0 ? 1 : 0);
}

// Returns the first broken rule, or an empty string. Actors are gathered from the cells and from
// the units list separately, then compared both ways, so a unit missing from either side shows up.
std::string Soak::CheckBoard() {
    const Board* board = Board::Instance();
    const Game* game = Game::Instance();
    std::map<const Actor*, const KorrinCell*> onCells;
    for (int x = 0; x < Board::width; ++x) {
        for (int y = 0; y < Board::height; ++y) {
            const KorrinCell* cell = board->CellAt({x, y});
            if (!cell) return "no cell at " + std::to_string(x) + "," + std::to_string(y);
            const Actor* actor = cell->actor.get();
            if (!actor) continue;
            const std::string where = " at " + std::to_string(x) + "," + std::to_string(y);
            // emplace refuses a key it already holds, which here means the actor was met on an
            // earlier cell.
            if (!onCells.emplace(actor, cell).second) return "one actor on two cells" + where;
            if (actor->cell.get() != cell) return "the actor" + where + " names another cell";
        }
    }
    std::map<const Actor*, int> listed;
    for (const auto& ref : board->units) {
        if (ref && ++listed[ref.get()] > 1) return "a unit is listed twice";
    }
    for (const auto& [actor, count] : listed) {
        if (!onCells.contains(actor)) return "a listed unit stands on no cell";
    }
    for (const auto& [actor, cell] : onCells) {
        // A mover killed by the blast of the Box it crushed stays seated while it flies off.
        if (actor->dying) continue;
        if (!listed.contains(actor)) return "an actor on a cell is not in the units list";
    }

    std::vector<ActorType> band;
    for (const auto& [actor, cell] : onCells) {
        if (!actor->isEnemy && !actor->dying) band.push_back(actor->type);
    }
    // A copy, so that sorting leaves the game's own order alone. Sorted lists compare kinds with
    // their counts: two Mages on the board against one in the inventory is a mismatch.
    std::vector<ActorType> inventory = game->playerUnitInventory;
    std::sort(band.begin(), band.end());
    std::sort(inventory.begin(), inventory.end());
    if (band != inventory) return "the inventory is not the band on the board";

    if (game->movesRemaining < 0) return "turns are negative";
    if (game->secondsRemaining < 0) return "seconds are negative";
    return CheckLadder();
}

std::string Soak::CheckLadder() {
    // Without a rank manager only the stored values are checked.
    const RankManager* rank = RankManager::GetPrivateInstance();
    if (rank) {
        if (rank->mCurrentRank < 1) return "the rank is below 1";
        if (rank->mCurrentRankValue < -RankLadder::MAX_CHANGE ||
            rank->mCurrentRankValue > RankLadder::MAX_CHANGE) {
            return "the rank value is out of range";
        }
    }
    for (const bool dark : {false, true}) {
        if (SaveManager::GetInt(dark ? "dCurrentRank" : "currentRank") < 1)
            return "the stored rank is below 1";
        const int value = SaveManager::GetInt(dark ? "dCurrentRankValue" : "currentRankValue");
        if (value < -RankLadder::MAX_CHANGE || value > RankLadder::MAX_CHANGE)
            return "the stored rank value is out of range";
    }
    return {};
}

std::string Soak::Describe(const MatchSettings& settings) const {
    std::ostringstream out;
    out << GameModeName(settings.gameMode) << (settings.darkWorld ? " dark" : " light");
    if (settings.timed) out << " timed";
    if (settings.LoadedLevel()) out << " level " << settings.overrideLevel;
    if (settings.gameMode == GameMode::Practice) {
        out << " rank " << settings.practiceRank;
        for (ActorType kind : settings.practicePlayerUnits)
            out << ' ' << ActorTypeName(kind);
    }
    return out.str();
}

// Describes the match from the current settings, so it can be called without passing them. It
// always returns false, which lets PlayMatch end with a plain return of its result.
bool Soak::Fail(const std::string& what) {
    const MatchSettings& settings = MatchSettings::Current();
    failure_ = what + " (" + Describe(settings) + ", action " + std::to_string(actions_) +
               "; replay: --seed " + std::to_string(seed_) + " --matches 1)";
    return false;
}

// Returns false only after Fail. actions_ is not reset here, so maxActions limits the total over
// repeated calls on one Soak. The deadline is real time and is checked between actions, so a slow
// action can run past it.
bool Soak::PlayMatch(int maxActions, std::chrono::steady_clock::time_point deadline) {
    StoreSaneLadder();
    const MatchSettings settings = RandomMatch();
    // The game's own random numbers are seeded from monkey_ as well, so the floors and the input
    // both follow from the one seed.
    Helpers::Seed(monkey_());
    MatchStart::Begin(engine_, settings);
    // Up to 600 frames, ten seconds of game time, for the board to arrive.
    for (int i = 0; i < 10 * 60 && !MatchStart::WaitingForPlayer(engine_); ++i)
        Frames(1);
    if (!MatchStart::WaitingForPlayer(engine_)) return Fail("the board never flew in");

    bool wasOver = false;
    while (actions_ < maxActions && InMatch() && std::chrono::steady_clock::now() < deadline) {
        RandomAction();
        ++actions_;
        if (!Settle()) return Fail("the game never waited for the player again");
        // Tested before leaving the loop, so an error logged on the way out of the match still
        // fails it.
        if (!errors_.empty()) return Fail("logged: " + errors_.front());
        // The action may have led out of the match scene, and CheckBoard needs a board.
        if (!InMatch()) break;
        const std::string broken = CheckBoard();
        if (!broken.empty()) return Fail(broken);
        // Only the end of a match sets the floor to 0.
        const bool over = Game::Instance()->currentLevel == 0;
        // Counts only the change to over. The floor can stay at 0 for several actions while the
        // result is shown, and that is still one result; a new match begun from there can add
        // another.
        if (over && !wasOver) ++results_;
        wasOver = over;
    }
    // Leaving the match skips CheckBoard and the ladder check at its end, so the ladder is checked
    // once more here.
    const std::string broken = CheckLadder();
    if (!broken.empty()) return Fail(broken);
    return true;
}
