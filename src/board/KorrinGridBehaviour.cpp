#include "board/KorrinGridBehaviour.h"

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "engine/tween/Shortcuts.h"
#include "progress/PlaySettings.h"
#include "support/Debug.h"

void KorrinGridBehaviour::InitGrid(const BoardGrid& grid) {
    rectGrid = &grid;
    punches_.assign(grid.Points().size(), nullptr);
}

void KorrinGridBehaviour::OnClick(BoardPoint point) {
    Debug::Log("x{0}, y{1}", point.x, point.y);
    KorrinCell* cell = rectGrid ? rectGrid->At(point) : nullptr;
    if (!cell) return;
    auto& punch = punches_[static_cast<size_t>(point.y * rectGrid->Width() + point.x)];
    if (punch && punch->IsPlaying()) punch->Complete();
    // The punch's strength is in the pieces' units: a cell rests at 1 where a piece rests
    // at 100, so 2 is a bounce of two in a hundred rather than three times the cell.
    constexpr float strength = 2 / Actor::RESTING_SCALE;
    if (!PlaySettings::ReducedMotion())
        punch = engine::DOPunchScale(cell->transform(), {strength, strength, strength}, 1, 10, 1);
    const engine::Vec3 world = Board::Instance()->CellWorldPosition(point);
    Debug::Log("({0:.1f}, {1:.1f}, {2:.1f})", world.x, world.y, world.z);
}
