#include "units/Weaver.h"

#include "board/Board.h"
#include "board/KorrinCell.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/Box.h"
#include "units/DarkPatterns.h"

namespace {
Box* BoxAt(BoardPoint point) {
    KorrinCell* c = KorrinCell::CellIfExists(point);
    return c ? dynamic_cast<Box*>(c->actor.get()) : nullptr;
}
}  // namespace

Weaver::Weaver() : PlayerUnit(kind, "fairy-wand", 2) {
    isOffensiveUnit = true;
}

std::vector<BoardPoint> Weaver::GetPointsToAttack() {
    if (!cell) return {};
    return DarkPatterns::WrappedRing(cell->point);
}

std::vector<BoardPoint> Weaver::GetPointsToDamage(BoardPoint point) {
    if (!BoxAt(point)) return {point};
    // The detonation reaches round the Box but spares the Weaver that sets it off.
    std::vector<BoardPoint> points;
    for (BoardPoint p : KorrinCell::CellIfExists(point)->GetMainAndDiagonalPoints()) {
        if (!(cell && p == cell->point)) points.push_back(p);
    }
    points.push_back(point);
    return points;
}

void Weaver::FinishAttack(BoardPoint point) {
    Box* box = BoxAt(point);
    engine::Ref<Box> struckBox(box);
    if (box) {
        // This strike is the blast; the Box's own death must not add a second one.
        box->detonated = true;
    } else {
        SoundManager::Instance()->PlaySound("swap");
    }
    KorrinCell* target = KorrinCell::CellIfExists(point);
    const ActorType struck = target ? target->actorType() : ActorType::None;

    AttackStep::CollectCells(GetPointsToDamage(point), cellsToAttack);
    AttackStep::StrikeAll(cellsToAttack);

    if (Box* survivor = struckBox.get(); survivor && !survivor->dying) {
        // A shield held: the totem is still whole and must still go off when it dies.
        survivor->detonated = false;
    }
    // A shielded survivor keeps the cell, and a struck Barracks leaves it to its prisoner;
    // a totem goes only onto a cell the strike has emptied.
    if (!box && target && struck != ActorType::Barracks && !target->isOccupied()) {
        Board::Instance()->SpawnActor(ActorType::Box, target);
    }
    AttackStep::End(*this);
}
