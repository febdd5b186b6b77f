/*
 * Copies what the bots need out of the engine into a BotView, then answers questions about that
 * copy. Read goes from the popup to the match counters and then to the board, and a part that is
 * absent leaves its fields at their defaults. ThreatenedWithout and ReadyUnits use the copy alone,
 * so they reflect the moment of the read.
 */
#include "app/sim/BotView.h"

#include <algorithm>

#include "app/cli/PopupView.h"
#include "app/cli/SceneQuery.h"
#include "board/Actor.h"
#include "board/Attacker.h"
#include "board/Board.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "match/Game.h"

bool BotView::IsPlayerKind(ActorType kind) {
    // The ranges are raw ActorType numbers, so renumbering the enum means changing them here too.
    const int n = static_cast<int>(kind);
    return (n >= 1 && n <= 5) || (n >= 50 && n <= 54);
}

BotView BotView::Read(engine::Engine& engine) {
    BotView view;
    const PopupView popup(engine);
    if (popup.open()) {
        view.popupButtons = popup.button(2) ? 2 : (popup.button(1) ? 1 : 0);
        view.allyQuestion = popup.text().find("ally") != std::string::npos;
    }
    const SceneQuery scene(engine);
    if (const Game* game = scene.game()) {
        view.inventory = game->playerUnitInventory;
        view.turnsLeft = game->movesRemaining;
        view.floor = game->currentLevel;
    }
    Board* board = scene.board();
    // Without a board, the popup and the counters already read are still returned.
    if (!board) return view;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const KorrinCell* cell = board->CellAt({x, y});
            Actor* actor = cell ? cell->actor.get() : nullptr;
            if (!actor) continue;
            Cell& seen = view.cells[y][x];
            seen.kind = actor->type;
            seen.enemy = actor->isEnemy;
            seen.player = IsPlayerKind(actor->type);
            seen.captain = actor->isCaptain;
            seen.shielded = actor->isShielded;
            seen.exhausted = actor->exhausted;
            // What hovering over an enemy shows in red.
            if (Enemy* enemy = actor->AsEnemy()) {
                Threat threat{{x, y}, {}};
                for (BoardPoint q : enemy->GetEnemyAttacks()) {
                    // The points index the 8 by 8 grid directly, so those past the edge must be
                    // dropped first.
                    if (!OnBoard(q)) continue;
                    view.threatened[q.y][q.x] = true;
                    threat.cells.push_back(q);
                }
                view.threats.push_back(std::move(threat));
            }
        }
    }
    view.moves = board->highlightedPoints;
    if (const KorrinCell* selected = board->selectedCell.get()) view.selected = selected->point;
    view.attacking = board->attackState;
    view.canTakeBack = board->attackState && board->previousCell;
    // Targets stay empty outside the attack state, even if the board holds attackPoints.
    if (Attacker* attacker = board->attacker(); attacker && board->attackState) {
        for (BoardPoint p : board->attackPoints)
            view.targets.push_back({p, attacker->GetPointsToDamage(p)});
    }
    return view;
}

bool BotView::ThreatenedWithout(BoardPoint p, const std::vector<BoardPoint>& felled) const {
    for (const Threat& threat : threats) {
        // A cell threatened by two enemies stays threatened when only one of them is felled, which
        // the merged threatened grid could not tell.
        if (std::find(felled.begin(), felled.end(), threat.enemy) != felled.end()) continue;
        if (std::find(threat.cells.begin(), threat.cells.end(), p) != threat.cells.end())
            return true;
    }
    return false;
}

std::vector<BoardPoint> BotView::ReadyUnits() const {
    std::vector<BoardPoint> ready;
    // Rows come first, so {5, 0} is listed before {0, 1}; GreedyBot's tie-breaking and random pick
    // depend on this order.
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const Cell& c = cells[y][x];
            if (c.player && !c.exhausted) ready.push_back({x, y});
        }
    }
    return ready;
}
