/*
 * Adds a second answer to the one-button popup: the base handles the message, focus, first button
 * and time, and the second button is wired up in the same way. Both answers share mClosed, so the
 * first one given wins.
 */
#include "support/PopupTwoButtons.h"
#include "support/Later.h"

#include "engine/Engine.h"
#include "support/Debug.h"

void PopupTwoButtons::Init(const std::string& mainString, const std::string& buttonOneLabel,
                           std::function<void()> oneCallback, const std::string& buttonTwoLabel,
                           std::function<void()> twoCallback, bool pause) {
    if (buttonOneText) buttonOneText->text = buttonOneLabel;
    if (buttonTwoText) buttonTwoText->text = buttonTwoLabel;
    buttonTwoCallback = std::move(twoCallback);
    PopupOneButton::Init(std::move(oneCallback), pause, mainString);
}

void PopupTwoButtons::OnEnable() {
    PopupOneButton::OnEnable();
    if (!buttonTwo) return;
    buttonTwo->onClick.AddListener(IfAlive(*this, &PopupTwoButtons::ButtonTwoClicked));
}

void PopupTwoButtons::OnDisable() {
    PopupOneButton::OnDisable();
    if (buttonTwo) buttonTwo->onClick.RemoveAllListeners();
}

void PopupTwoButtons::ButtonTwoClicked() {
    if (mClosed) return;
    mClosed = true;
    Debug::Log("Button two clicked");
    if (buttonTwoCallback) buttonTwoCallback();
    CleanUp();
}

std::vector<engine::Button*> PopupTwoButtons::Buttons() const {
    // The order matters: PressButton(1) and the search for the starting focus begin with the first
    // button.
    std::vector<engine::Button*> buttons = PopupOneButton::Buttons();
    if (buttonTwo) buttons.push_back(buttonTwo.get());
    return buttons;
}
