#pragma once

#include <algorithm>

#include "engine/Event.h"
#include "engine/ui/UiItem.h"

namespace engine {

// A horizontal slider with a value from 0 to 1, set by pressing or dragging along it, or by
// Left and Right while focused. The backend draws its fill and handle.
class Scrollbar : public UiItem {
  public:
    Event<float> onValueChanged;
    // What one Left or Right moves the value by.
    float keyStep = 0.1f;
    Scrollbar() { navigable = true; }

    float value() const { return value_; }
    void SetValue(float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        if (v == value_) return;
        value_ = v;
        onValueChanged.Invoke(value_);
    }
    void OnPointerDown(Vec3 world) override { SetFromPointer(world); }
    void OnPointerDrag(Vec3 world) override { SetFromPointer(world); }
    bool OnMove(int x, int y) override;

  private:
    void SetFromPointer(Vec3 world);
    float value_ = 0;
};

}  // namespace engine
