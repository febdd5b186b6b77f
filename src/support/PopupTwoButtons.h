#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/PopupOneButton.h"

// A question with two answers. "Submit" picks the first (or the one in focus), "Cancel" and
// Escape the second.
class PopupTwoButtons : public PopupOneButton {
  public:
    engine::Ref<engine::Button> buttonTwo;
    engine::Ref<engine::TextMesh> buttonTwoText;
    std::function<void()> buttonTwoCallback;

    using PopupOneButton::Init;
    void Init(const std::string& mainString, const std::string& buttonOneLabel,
              std::function<void()> buttonOneCallback, const std::string& buttonTwoLabel,
              std::function<void()> buttonTwoCallback, bool pause);
    void OnEnable() override;
    void OnDisable() override;

    void ButtonTwoClicked();
    void CancelClicked() override { ButtonTwoClicked(); }

    std::vector<engine::Button*> Buttons() const override;
};
