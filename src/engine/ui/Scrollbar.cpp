#include "engine/ui/Scrollbar.h"

#include "engine/GameObject.h"

namespace engine {

void Scrollbar::SetFromPointer(Vec3 world) {
    const float width = size.x * transform().lossyScale().x;
    if (width <= 0) return;
    const float left = transform().position().x - width / 2;
    SetValue((world.x - left) / width);
}

}  // namespace engine
