#pragma once

#include "engine/Event.h"
#include "engine/ui/UiItem.h"

namespace engine {

// Raises onClick when pressed and released over it, or on Submit while focused.
class Button : public UiItem {
  public:
    Event<> onClick;
    Button() { navigable = true; }
    void OnPointerClick() override { onClick.Invoke(); }
};

}  // namespace engine
