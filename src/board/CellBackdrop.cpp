/*
 * Climbs from the object through its parents until one carries a cell, then flattens that cell's
 * colour onto the camera's background, which is first laid over black in case it is translucent.
 */
#include "board/CellBackdrop.h"

#include "board/KorrinCell.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "support/ColorContrast.h"

engine::Color CellBackdrop(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background = ColorContrast::Over(
        camera ? camera->backgroundColor : engine::Color::Black(), engine::Color::Black());
    for (const engine::Transform* p = &t; p; p = p->parent()) {
        if (const auto* cell = p->gameObject().GetComponent<KorrinCell>())
            return ColorContrast::Over(cell->color(), background);
    }
    return background;
}
