#pragma once

#include "engine/Object.h"
#include "engine/ui/UiItem.h"

namespace engine {

class Engine;

// Turns the frame's pointer into presses, drags and clicks on UI items.
class UiInput {
  public:
    void Step(Engine& engine);
    // The topmost visible, interactable item under a screen point, or none.
    static UiItem* ItemAt(Engine& engine, Vec3 screenPoint);
    bool pointerOverUi() const { return pointerOverUi_; }

  private:
    Ref<UiItem> pressed_;
    bool pointerOverUi_ = false;
};

}  // namespace engine
