// The turn loop: actions, the end of the player's turn, the enemy phase, the reroll rule,
// the take-back and the slow motion.
#include <algorithm>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/CellTerrain.h"
#include "board/Constants.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "engine/tween/Shortcuts.h"
#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/RankManager.h"
#include "progress/AchievementManager.h"
#include "progress/PlaySettings.h"
#include "support/Helpers.h"
#include "support/Later.h"

// The events take added listeners, while inputLocked and newRecruit are single slots that return
// an answer to the board, so assigning them replaces whatever was there.
void Game::ListenToBoard() {
    Board* board = Board::Instance();
    board->actionDone.AddListener(IfAlive(*this, &Game::OnActionDone));
    board->actorDying.AddListener(IfAlive(*this, &Game::OnActorDying));
    board->actorKilled.AddListener(IfAlive(*this, &Game::OnActorKilled));
    board->bandChanged.AddListener(IfAlive(*this, &Game::UpdateInventory));
    board->floorReady.AddListener(IfAlive(*this, &Game::HandleFloorStarted));
    board->undoMayChange.AddListener(IfAlive(*this, &Game::UpdateUndoButton));
    board->inputLocked = IfAlive(*this, &Game::InputLocked);
    board->newRecruit = IfAlive(*this, &Game::NewRecruit);
}

bool Game::InputLocked() {
    return inputDisabled;
}

ActorType Game::NewRecruit() {
    return AddNewPlayerUnit();
}

void Game::OnActionDone() {
    // The action's last strikes settle first.
    Later(*this, &Game::HandleMoveMade);
}

// A dying enemy only adds to the turn's kill count. A dying band member starts the slow motion and
// may end the turn, because it can have been what the turn was still waiting for.
void Game::OnActorDying(Actor& actor) {
    UpdateInventory();
    if (actor.isEnemy) {
        ++unitsKilledThisTurn;
        return;
    }
    SlowDown(Constants::SLOW_DOWN_DURATION);
    if (AllExhausted()) EndTurn();
}

void Game::OnActorKilled(Actor& actor) {
    auto& inventory = playerUnitInventory;
    if (auto it = std::find(inventory.begin(), inventory.end(), actor.type);
        it != inventory.end()) {
        // One entry goes, so a second unit of the same kind stays listed. CheckForReroll relies on
        // this list to tell whether any band is left.
        inventory.erase(it);
    }
    CheckForReroll();
    CheckGameOver();
}

void Game::HandleMoveMade() {
    // firstMove is raised again by EndTurn, so the floor's turn counter rises once per turn,
    // however many units act.
    if (firstMove) {
        ++currentFloorTurn;
        firstMove = false;
    }
    Helpers::SetTimeScale(1);
    if (!settings().LoadedLevel() && scrollObject) scrollObject->SetActive(false);
    if (settings().RankedMatch()) gameInProgress = true;
    Board::Instance()->previousCell = nullptr;
    // CheckGameOver reports whether input is locked, so the turn is not ended from here while a
    // popup question or an enemy phase holds the lock.
    if (!CheckGameOver() && AllExhausted()) EndTurn();
}

// Empty references and enemies are passed over. With no band members at all the answer is true.
bool Game::AllExhausted() const {
    for (const auto& ref : Board::Instance()->units) {
        const Actor* a = ref.get();
        if (a && !a->isEnemy && !a->exhausted) return false;
    }
    return true;
}

void Game::CheckAllExhausted() {
    if (AllExhausted()) EndTurn();
}

// A floor counts as cleared once no unit on the board is a captain; other enemies may remain. The
// gameOver flag makes sure FloorCleared is scheduled once, although this is called after actions,
// kills and enemy phases. The return value is the input lock, not the gameOver flag.
bool Game::CheckGameOver() {
    const auto& units = Board::Instance()->units;
    const bool captainLeft = std::any_of(units.begin(), units.end(),
                                         [](const auto& ref) { return ref && ref->isCaptain; });
    if (!captainLeft && !gameOver) {
        gameOver = true;
        Later(*this, &Game::FloorCleared, 0.3f);
    }
    return inputDisabled;
}

// Closes the player's turn and plans the whole enemy phase as one paused sequence: early shots,
// then spawners, then moves, then EnemyTurnOver. Several paths can call this for the same turn,
// and the isEnemyTurn check lets just the first through. Kills are judged before the gameOver
// return, so a turn that clears the floor still counts for the achievement.
void Game::EndTurn() {
    if (isEnemyTurn) return;
    RankLadder::IncrementStat(StatType::TurnDone);
    isEnemyTurn = true;
    firstMove = true;
    CheckUnitsKilled();
    unitsKilledThisTurn = 0;
    if (gameOver) return;
    SetAllUnshielded();
    speedUpMode = false;
    if (!settings().TimedMode()) --movesRemaining;
    if (turnsTextMesh) {
        engine::Transform& t = turnsTextMesh->transform();
        // Finishing a running shake first puts the text back at its end position, so the next
        // shake does not start from a shifted one.
        for (const auto& tween : engine::Engine::Current().tweens.TweensOf(&t))
            tween->Complete();
        // The shake grows as moves run out: 18 left gives the floor of 5, 10 left gives 10, and 3
        // left gives 17.
        const float strength = static_cast<float>(std::max(20 - movesRemaining, 5));
        if (!PlaySettings::ReducedMotion())
            engine::DOShakePosition(t, 1, strength, 10, 90, false)->SetUpdate(true);
    }
    UpdateScoreText();
    // Tested before anything is planned, so spending the last move brings no further enemy phase.
    if (movesRemaining == 0) {
        GameOver("You failed to clear out the ruffians before reinforcements arrived. Retreat!",
                 false);
        return;
    }
    inputDisabled = true;

    Board* board = Board::Instance();
    enemyTurn = engine::Engine::Current().tweens.NewSequence();
    // The sequence stays paused while it is filled. Its callbacks carry no target; each takes the
    // front of a queue, so every queue entry needs exactly one appended callback, added in the
    // same order.
    enemyTurn->Pause();
    preMoveActors.clear();
    // Walks a copy of the list, so a change to board->units during the loop cannot invalidate the
    // iteration. This pass must come before MoveEnemy, which clears the firstTurn flag that
    // PreMoveAction checks.
    for (const auto& ref : std::vector<engine::Ref<Actor>>(board->units)) {
        Actor* a = ref.get();
        if (a && a->isEnemy && a->ShootsBeforeMoves()) PreMoveAction(*a);
    }
    for (const auto& ref : board->units) {
        if (Actor* a = ref.get(); a && a->isEnemy) a->EnemyPhaseStarts();
    }
    cellTerrainToCheck.clear();
    for (const auto& ref : board->terrain) {
        CellTerrain* spawner = ref.get();
        if (!spawner || !spawner->IsSpawner()) continue;
        cellTerrainToCheck.emplace_back(spawner);
        enemyTurn->AppendCallback(IfAlive(*this, &Game::RunNextSpawner));
        enemyTurn->AppendInterval(Constants::ENEMY_MOVE_TIME);
    }
    // Collected now, before any spawner step has run, so units that spawners create during this
    // phase get no move in it.
    std::vector<engine::Ref<Actor>> enemies;
    for (const auto& ref : board->units) {
        if (ref && ref->isEnemy) enemies.push_back(ref);
    }
    // Kind number decides, highest first; one kind keeps its board order.
    std::stable_sort(enemies.begin(), enemies.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->type) > static_cast<int>(b->type);
    });
    enemiesToMove.clear();
    for (const auto& ref : enemies) {
        if (ref) MoveEnemy(*ref);
    }
    enemyTurn->AppendCallback(IfAlive(*this, &Game::EnemyTurnOver));
    if (!gameOver) StartEnemyPhase();
}

// The speed is read once and kept for the whole phase. Play must come before PhaseTimeScale is
// asked, since that returns 1 unless the sequence is playing.
void Game::StartEnemyPhase() {
    enemyPhaseSpeed = PlaySettings::EnemyPhaseSpeed();
    enemyTurn->Play();
    // A slow motion still running keeps its pace and hands over to the phase's when done.
    if (engine::Engine::Current().time.timeScale == 1) Helpers::SetTimeScale(PhaseTimeScale());
    enemyPhaseStarted.Invoke();
}

float Game::PhaseTimeScale() const {
    const bool running = isEnemyTurn && !gameOver && enemyTurn && enemyTurn->IsPlaying();
    return running ? static_cast<float>(enemyPhaseSpeed) : 1.0f;
}

void Game::PreMoveAction(Actor& actor) {
    if (actor.firstTurn) return;
    preMoveActors.emplace_back(&actor);
    enemyTurn->AppendCallback(IfAlive(*this, &Game::FireNextPreMoveShot));
    enemyTurn->AppendInterval(Constants::ENEMY_MOVE_TIME);
}

// Each step takes the next planned actor; one that died meanwhile reads as empty.
void Game::RunNextSpawner() {
    if (cellTerrainToCheck.empty()) return;
    engine::Ref<CellTerrain> next = cellTerrainToCheck.front();
    cellTerrainToCheck.erase(cellTerrainToCheck.begin());
    if (CellTerrain* spawner = next.get()) spawner->StartTurn();
}

void Game::FireNextPreMoveShot() {
    if (preMoveActors.empty()) return;
    engine::Ref<Actor> next = preMoveActors.front();
    // The entry is removed before the shot, so whatever the shot sets off finds the queue already
    // moved on. A dying shooter skips the event but still gets the ShootBeforeMoves call.
    preMoveActors.erase(preMoveActors.begin());
    Actor* shooter = next.get();
    if (!shooter) return;
    if (!shooter->dying) enemyStepStarted.Invoke(*shooter);
    shooter->ShootBeforeMoves();
}

void Game::MoveNextEnemy() {
    if (enemiesToMove.empty()) return;
    engine::Ref<Actor> next = enemiesToMove.front();
    enemiesToMove.erase(enemiesToMove.begin());
    // An enemy that is gone or dying loses its action, but the interval after its step was already
    // planned and still passes.
    Enemy* enemy = next ? next->AsEnemy() : nullptr;
    if (enemy && !enemy->dying) {
        enemyStepStarted.Invoke(*enemy);
        enemy->AutoMove();
    }
}

void Game::MoveEnemy(Actor& actor) {
    // An enemy on its first turn gets no step; the flag is cleared below, so it acts from the next
    // phase on.
    if (!actor.firstTurn) {
        enemiesToMove.emplace_back(&actor);
        enemyTurn->AppendCallback(IfAlive(*this, &Game::MoveNextEnemy));
        enemyTurn->AppendInterval(Constants::ENEMY_MOVE_TIME);
    }
    actor.firstTurn = false;
}

// Hands the turn back to the player. If the band is gone it returns early, before input is
// unlocked. Otherwise units finish their phase, flags are reset, time returns to normal, and
// exhaustion is cleared before playerTurnStarted goes out, so listeners see a band that is ready
// to act.
void Game::EnemyTurnOver() {
    enemyPhaseEnded.Invoke();
    UpdateInventory();
    if (playerUnitInventory.empty()) {
        GameOver("All your torvane have fallen in battle.", false);
        return;
    }
    // The copy allows EnemyPhaseEnded to add or remove units. The loop after it reads the live
    // list, so units added meanwhile have their first-turn flags cleared too.
    for (const auto& ref : std::vector<engine::Ref<Actor>>(Board::Instance()->units)) {
        if (Actor* a = ref.get()) a->EnemyPhaseEnded();
    }
    for (const auto& ref : Board::Instance()->units) {
        if (Actor* a = ref.get()) {
            a->firstTurn = false;
            a->ClearSplitFirstTurn();
        }
    }
    Helpers::SetTimeScale(1);
    CheckGameOver();
    inputDisabled = false;
    isEnemyTurn = false;
    RefreshPlayerUnits();
    if (!gameOver) playerTurnStarted.Invoke();
    // A second look one second later catches a band that is lost after the check above.
    Later(*this, &Game::CheckBandLeft, 1.0f);
}

void Game::CheckBandLeft() {
    UpdateInventory();
    if (playerUnitInventory.empty()) GameOver("All your torvane have fallen in battle.", false);
}

// Covers both sides. EndTurn calls it before planning the phase, so shields set earlier are down
// when the enemies act.
void Game::SetAllUnshielded() {
    for (const auto& ref : Board::Instance()->units) {
        if (Actor* a = ref.get()) a->SetShielded(false);
    }
}

void Game::CheckUnitsKilled() {
    if (settings().RankedMatch() &&
        unitsKilledThisTurn >= AchievementManager::SINGLE_TURN_UNITS_KILLED) {
        AchievementManager::CheckAchivement(Achievement::KillXSingleTurn);
    }
}

// Rebuilds the list from the board, one entry per living reference, so duplicates of a kind are
// kept and earlier hand edits are overwritten.
void Game::UpdateInventory() {
    playerUnitInventory.clear();
    for (const auto& ref : Board::Instance()->units) {
        const Actor* a = ref.get();
        if (a && !a->isEnemy) playerUnitInventory.push_back(a->type);
    }
}

ActorType Game::GetRandomOffensiveActorType() {
    std::vector<ActorType> kinds = GenerationValues::OffensiveKinds(settings().darkWorld);
    Helpers::Shuffle(kinds);
    // front() needs at least one kind in the list; an empty one would be undefined behaviour.
    return kinds.front();
}

// Keeps the band able to attack: when it has members but none is offensive, one of them is swapped
// for a random offensive kind on the same cell. A band of two such units keeps the second. In
// Practice, a band without offensive units at the very first check turns rerolls off instead.
void Game::CheckForReroll() {
    if (playerUnitInventory.empty() || rerollsDisabled) return;
    Board* board = Board::Instance();
    bool anyOffensive = false, anyOther = false;
    for (const auto& ref : board->units) {
        const Actor* a = ref.get();
        if (!a || a->isEnemy) continue;
        (a->isOffensiveUnit ? anyOffensive : anyOther) = true;
    }
    if (!anyOffensive && anyOther) {
        if (firstRerollCheck && settings().gameMode == GameMode::Practice) {
            rerollsDisabled = true;
            firstRerollCheck = false;
            return;
        }
        auto it = std::find_if(board->units.begin(), board->units.end(), [](const auto& ref) {
            return ref && !ref->isEnemy && !ref->isOffensiveUnit;
        });
        if (it != board->units.end()) {
            // The unit and its cell are read before the erase, which invalidates the iterator. The
            // object itself lives on until the Destroy below takes effect.
            Actor* old = it->get();
            KorrinCell* cell = old->cell.get();
            board->units.erase(it);
            auto inv = std::find(playerUnitInventory.begin(), playerUnitInventory.end(), old->type);
            if (inv != playerUnitInventory.end() && cell) {
                playerUnitInventory.erase(inv);
                cell->RemoveActor();
                // Exhaustion is carried over to the replacement, so a swap does not grant an extra
                // action this turn.
                const bool wasExhausted = old->exhausted;
                // Gone at the end of the frame: the replaced unit may be mid-attack.
                engine::Engine::Current().Destroy(&old->gameObject());
                const ActorType kind = GetRandomOffensiveActorType();
                playerUnitInventory.push_back(kind);
                Actor* fresh = board->SpawnActor(kind, cell);
                if (fresh && wasExhausted) {
                    fresh->exhausted = true;
                    fresh->UpdateColor();
                }
            }
        }
    }
    firstRerollCheck = false;
    // Final rebuild from the board, so the list matches the units whichever path was taken above.
    UpdateInventory();
}

void Game::RefreshPlayerUnits() {
    for (const auto& ref : Board::Instance()->units) {
        if (Actor* a = ref.get()) {
            a->exhausted = false;
            a->UpdateColor();
        }
    }
}

// A second death during slow motion restarts the countdown instead of adding to it: with 0.2 left,
// the new value is simply duration. The scale is set only when no slow motion is running.
void Game::SlowDown(float duration) {
    if (slowdownTimeLeft <= 0) Helpers::SetTimeScale(Constants::SLOW_DOWN_AMOUNT);
    slowdownTimeLeft = duration;
}

bool Game::TryRewindMove() {
    const bool result = Board::Instance()->TryRewindMove();
    UpdateUndoButton();
    return result;
}

void Game::UpdateUndoButton() {
    if (!undoButton) return;
    const Board* board = Board::Instance();
    // HandleMoveMade empties previousCell, so after a finished action the button depends on
    // highlighted points alone.
    const bool show =
        (board->previousCell && board->attackState) || !board->highlightedPoints.empty();
    undoButton->gameObject().SetActive(show);
}
