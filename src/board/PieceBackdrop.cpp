/*
 * Flattens what lies behind a piece from back to front, black, camera colour, then cell colour, so
 * a missing camera or cell just drops its layer.
 */
#include "board/PieceBackdrop.h"

#include "board/Actor.h"
#include "board/KorrinCell.h"
#include "engine/render/Camera.h"
#include "support/ColorContrast.h"

engine::Color PieceBackdrop(const Actor& piece) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background = ColorContrast::Over(
        camera ? camera->backgroundColor : engine::Color::Black(), engine::Color::Black());
    const KorrinCell* cell = piece.cell.get();
    return cell ? ColorContrast::Over(cell->color(), background) : background;
}
