#pragma once

#include "engine/Event.h"
#include "engine/ui/UiItem.h"

namespace engine {

// Raises onClick when pressed and released over it.
class Button : public UiItem {
  public:
    Event<> onClick;
    void OnPointerClick() override { onClick.Invoke(); }
};

}  // namespace engine
