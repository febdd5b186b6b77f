/*
 * Runs a popup from enabling to closing: it takes the navigation focus, listens to its button and
 * polls the keys, and the first answer sets mClosed, runs its callback and goes on to CleanUp.
 * CleanUp leaves the closing to the manager if this popup is the current one and destroys the
 * object itself otherwise. Focus and labels go through the virtual Buttons(), so a subclass with
 * more buttons extends that list.
 */
#include "support/PopupOneButton.h"
#include "support/Later.h"

#include "engine/Engine.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

void PopupOneButton::Init(std::function<void()> callback, bool pause,
                          const std::string& mainString) {
    if (mainText) mainText->text = mainString;
    buttonOneCallback = std::move(callback);
    resume = pause;
}

void PopupOneButton::Update() {
    const engine::Input& input = gameObject().engine().input;
    // With a button in focus, Submit has pressed that one already and been taken.
    if (input.GetButtonUp("Submit")) ButtonOneClicked();
    if (mClosed) return;
    if (input.GetButtonUp("Cancel") || (menuAnswers && input.GetButtonDown("Menu"))) {
        CancelClicked();
    }
}

void PopupOneButton::OnEnable() {
    engine::UiInput& ui = gameObject().engine().ui;
    ui.HoldNavigation(*this);
    ui.SetFocus(FirstFocus());
    if (!buttonOne) return;
    buttonOne->onClick.AddListener(IfAlive(*this, &PopupOneButton::ButtonOneClicked));
}

void PopupOneButton::OnDisable() {
    gameObject().engine().ui.ReleaseNavigation(*this);
    if (buttonOne) buttonOne->onClick.RemoveAllListeners();
}

void PopupOneButton::OnDestroy() {
    // However the popup goes (a scene change, say), it must not leave the game frozen.
    ResumeGameTime();
}

void PopupOneButton::ButtonOneClicked() {
    if (mClosed) return;
    // Set before the callback, so that one leading back here cannot run it again.
    mClosed = true;
    Debug::Log("Button one clicked");
    if (buttonOneCallback) buttonOneCallback();
    CleanUp();
}

void PopupOneButton::CleanUp() {
    if (resume) ResumeGameTime();
    // A callback may already have dismissed this popup; then the next one must stay.
    PopupManager* manager = PopupManager::GetPrivateInstance();
    if (manager && manager->CurrentPopup() == this) {
        manager->DismissPopup();
    } else if (!gameObject().destroyPending()) {
        gameObject().engine().Destroy(&gameObject());
    }
}

void PopupOneButton::PauseGameTime() {
    if (mTimePaused) return;
    mTimePaused = true;
    mResumeTimeScale = gameObject().engine().time.timeScale;
    Helpers::SetTimeScale(0);
}

void PopupOneButton::ResumeGameTime() {
    if (!mTimePaused) return;
    mTimePaused = false;
    engine::Engine& e = gameObject().engine();
    // Paused at 1.5, the game returns to 1.5, but if a callback has set 2 it keeps 2. A popup
    // opened on a stopped game remembered 0 and leaves it stopped.
    if (e.time.timeScale == 0) e.SetTimeScale(mResumeTimeScale);
}

std::string PopupOneButton::Text() const {
    return mainText ? mainText->text : std::string();
}

std::vector<engine::Button*> PopupOneButton::Buttons() const {
    std::vector<engine::Button*> buttons;
    if (buttonOne) buttons.push_back(buttonOne.get());
    return buttons;
}

std::vector<std::string> PopupOneButton::ButtonLabels() const {
    std::vector<std::string> labels;
    for (engine::Button* button : Buttons()) {
        engine::TextMesh* label = button->label();
        // A button without a label gives an empty string, so the labels keep the indexes of
        // Buttons().
        labels.push_back(label ? label->text : std::string());
    }
    return labels;
}

engine::Button* PopupOneButton::FirstFocus() const {
    for (engine::Button* button : Buttons()) {
        if (button->navigable) return button;
    }
    // None of the answers can be reached, so any navigable button under the object will do; null
    // if there is none.
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true)) {
        if (button->navigable) return button;
    }
    return nullptr;
}
