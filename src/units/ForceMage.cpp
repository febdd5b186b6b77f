#include "units/ForceMage.h"

#include "board/Board.h"
#include "board/Directions.h"
#include "board/HighlightColors.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "support/SoundManager.h"
#include "units/AttackStep.h"
#include "units/DarkPatterns.h"
#include "units/Patterns.h"

ForceMage::ForceMage() : PlayerUnit(kind, "lunar-wand", 2) {}

std::vector<BoardPoint> ForceMage::GetPointsToAttack() {
    if (!cell) return {};
    return Patterns::Square(cell->point);
}

std::vector<BoardPoint> ForceMage::GetPointsToDamage(BoardPoint point) {
    return DarkPatterns::WrappedRing(point);
}

void ForceMage::FinishAttack(BoardPoint point) {
    SoundManager::Instance()->PlaySound("push");
    // The ring and the directions share one order, so ring[i] is pushed along dirs[i]. One
    // push at a time: a crushed Box's blast can empty cells that later pushes then find empty.
    const std::vector<BoardPoint> ring = GetPointsToDamage(point);
    const std::vector<BoardPoint>& dirs = Directions::MainAndDiagonalDirections();
    for (size_t i = 0; i < ring.size() && i < dirs.size(); ++i) {
        if (KorrinCell* c = KorrinCell::CellIfExists(ring[i])) c->Push(dirs[i]);
    }
    AttackStep::End(*this);
}

void ForceMage::MarkStrike(Board& board, KorrinCell& cell) {
    engine::SpriteRenderer* arrow = board.CreateIcon(&cell);
    if (!arrow) return;
    arrow->sprite = Helpers::GetSprite("plain-arrow");
    arrow->color = HighlightColors::Purple();
    // Each cell's arrow turns a further eighth of the way round, as the ring pushes outward.
    arrow->transform().localEulerAngles.z = 45 + 22.5f * static_cast<float>(board.icons.size());
}
