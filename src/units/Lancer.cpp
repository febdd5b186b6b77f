/*
 * Turns a charge into a chain of pushes along one direction, followed by a random stab from
 * wherever the Lancer ends up. The direction comes from its cell and the aimed point; without one,
 * the attack only plays its sounds and ends.
 */
#include "units/Lancer.h"

#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/DarkPatterns.h"

Lancer::Lancer() : PlayerUnit(kind, "chained-arrow-heads", 2) {}

std::vector<BoardPoint> Lancer::GetPointsToAttack() {
    if (!cell) return {};
    return cell->GetMainAndDiagonalPoints();
}

std::vector<BoardPoint> Lancer::GetPointsToDamage(BoardPoint point) {
    if (!cell) return {};
    const auto d = DarkPatterns::DirectionTo(cell->point, point);
    if (!d) return {};
    // From (2,2) aimed at (3,2), this marks (3,2), (4,2) and (5,2); the pushes start one cell
    // earlier, at (2,2), (3,2) and (4,2).
    return KorrinCell::AddReflections({point, point + *d, point + *d * 2});
}

void Lancer::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("lancer");
    SoundManager::Instance()->PlaySound("warrior");
    const auto d = cell ? DarkPatterns::DirectionTo(cell->point, point) : std::nullopt;
    if (d) {
        // Each push carries the Lancer one cell on, so the cell pushed next is the one it
        // stands on.
        for (KorrinCell* c :
             KorrinCell::ToCells(KorrinCell::AddReflections({cell->point, point, point + *d})))
            c->Push(*d);
        std::vector<KorrinCell*> foes;
        // The cell is read afresh, since the charge has moved the Lancer.
        if (KorrinCell* here = cell.get()) {
            for (KorrinCell* c : KorrinCell::ToCells(here->GetMainPoints())) {
                if (c->hasEnemyUnit()) foes.push_back(c);
            }
        }
        DarkPatterns::StrikeRandom(foes, 1);
    }
    AttackStep::End(*this);
}
