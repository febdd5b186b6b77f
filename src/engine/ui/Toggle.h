#pragma once

#include "engine/Event.h"
#include "engine/ui/UiItem.h"

namespace engine {

// An on/off switch that flips when clicked. The backend shows its state as a check box at
// the right end of its rectangle, so a label belongs left of that.
class Toggle : public UiItem {
  public:
    Event<bool> onValueChanged;
    Toggle() { navigable = true; }

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        isOn_ = value;
        onValueChanged.Invoke(isOn_);
    }
    void OnPointerClick() override { SetIsOn(!isOn_); }

  private:
    bool isOn_ = false;
};

}  // namespace engine
