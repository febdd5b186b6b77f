/*
 * Picks between a ranged blast and a staff blow by how far the Mage stands from startPoint.
 * GetMoves records that point, so it has to run before the walk; aiming and damage then both
 * depend on StepsTaken and must keep the same threshold.
 */
#include "units/Mage.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Patterns.h"

Mage::Mage() : PlayerUnit(kind, "orb-wand", 2) {}

std::vector<BoardPoint> Mage::GetMoves() {
    if (cell) startPoint = cell->point;
    return PlayerUnit::GetMoves();
}

int Mage::StepsTaken() const {
    // Measures the distance between the two ends, not the route: a detour that finishes next to
    // the start counts as one step.
    return cell ? engine::Distance(startPoint, cell->point) : 0;
}

std::vector<BoardPoint> Mage::GetPointsToAttack() {
    if (!cell) return {};
    if (StepsTaken() < 2) return Patterns::PointsAtDistance(cell->point, 3);
    return Patterns::WithoutPlayerHeld(Patterns::PointsAtDistance(cell->point, 1));
}

std::vector<BoardPoint> Mage::GetPointsToDamage(BoardPoint point) {
    std::vector<BoardPoint> points{point};
    // A blast at (4,4) adds (3,3), (3,5), (5,3) and (5,5), less those off the board.
    if (StepsTaken() <= 1) {
        std::vector<BoardPoint> corners;
        for (BoardPoint d : Directions::DiagonalDirections())
            corners.push_back(point + d);
        for (BoardPoint p : Patterns::OnBoard(corners))
            points.push_back(p);
    }
    return points;
}

void Mage::FinishAttack(BoardPoint point) {
    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    SoundManager::Instance()->PlaySound(cellsToAttack.size() < 2 ? "staff" : "fire");
    AttackStep::StrikeAll(cellsToAttack);
    AttackStep::End(*this);
}
