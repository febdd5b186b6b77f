#pragma once

#include "engine/Event.h"
#include "engine/ui/UiItem.h"

namespace engine {

// An on/off switch that flips when clicked.
class Toggle : public UiItem {
  public:
    Event<bool> onValueChanged;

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
