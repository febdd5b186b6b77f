/*
 * Aims at an orthogonal neighbour and strikes it together with the cells on either side, all
 * gathered first and then hit as one group.
 */
#include "units/Warrior.h"

#include "board/Directions.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Patterns.h"

Warrior::Warrior() : PlayerUnit(kind, "battle-axe", 2) {
    isOffensiveUnit = true;
}

std::vector<BoardPoint> Warrior::GetPointsToAttack() {
    if (!cell) return {};
    return Patterns::PointsAtDistance(cell->point, 1);
}

std::vector<BoardPoint> Warrior::GetPointsToDamage(BoardPoint point) {
    std::vector<BoardPoint> points{point};
    if (!cell) return points;
    const BoardPoint here = cell->point;
    // From (2,2) aimed at (3,2), only x differs, so (3,1) and (3,3) join in. An orthogonal aim
    // changes just one coordinate, so just one of these two branches runs and the sweep stays at
    // three cells.
    if (point.x != here.x) {
        points.push_back(point + Directions::South);
        points.push_back(point + Directions::North);
    }
    if (point.y != here.y) {
        points.push_back(point + Directions::East);
        points.push_back(point + Directions::West);
    }
    return points;
}

void Warrior::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("warrior");
    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    AttackStep::StrikeAll(cellsToAttack);
    AttackStep::End(*this);
}
