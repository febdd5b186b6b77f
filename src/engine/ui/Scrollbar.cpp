#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

void Scrollbar::SetFromPointer(Vec3 world) {
    const float width = size.x * transform().lossyScale().x;
    if (width <= 0) return;
    const float left = transform().position().x - width / 2;
    SetValue((world.x - left) / width);
}

bool Scrollbar::OnMove(int x, int y) {
    if (x == 0 || y != 0 || keyStep <= 0) return false;
    // To the next whole step that way, so a value the pointer left at 0.33 goes to 0.3 or
    // 0.4, not 0.23 or 0.43; the slack absorbs float error in values that are on a step.
    const float steps = value_ / keyStep;
    constexpr float slack = 1e-3f;
    const float next = x > 0 ? std::floor(steps + slack) + 1 : std::ceil(steps - slack) - 1;
    SetValue(next * keyStep);
    return true;
}

}  // namespace engine
