#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"

// The popup on screen, as the runner reads and presses it.
class PopupView {
  public:
    explicit PopupView(engine::Engine& engine) : engine_(engine) {}

    bool open() const;
    // Empty when none is open.
    std::string text() const;
    std::vector<std::string> labels() const;
    // The popup's first (1) or second (2) button, or none.
    engine::Button* button(int index) const;

  private:
    engine::Engine& engine_;
};
