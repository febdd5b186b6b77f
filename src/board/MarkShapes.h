#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// The plain shapes the board marks its cells with, made of filled bars centred on a new
// object: each mark has a shape of its own, so none is told from another by colour alone.
namespace MarkShapes {

struct Style {
    engine::Color color;
    const char* layer;
    int order;
};

// A square outline whose outer edge lies `half` from the centre.
engine::GameObject* Frame(engine::Engine& e, const std::string& name, float half, float thickness,
                          const Style& style);
// An L in each corner of a square `half` from the centre, each arm `arm` long.
engine::GameObject* Brackets(engine::Engine& e, const std::string& name, float half, float arm,
                             float thickness, const Style& style);
// A square stood on its corner, `size` across its sides.
engine::GameObject* Diamond(engine::Engine& e, const std::string& name, float size,
                            const Style& style);
// Two bars crossing at the centre, `length` each, along the diagonals.
engine::GameObject* Cross(engine::Engine& e, const std::string& name, float length, float thickness,
                          const Style& style);

}  // namespace MarkShapes
