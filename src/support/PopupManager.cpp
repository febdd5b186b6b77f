/*
 * Turns each popup request into a stored call and runs it at once when nothing is up, or queues it
 * behind the older ones. Running a request builds the popup from a template under the manager,
 * fills it in, stops time if asked and makes it current. A button press ends in the popup's
 * CleanUp, which calls DismissPopup; that gives time back, destroys the popup and runs queued
 * requests until another popup is up or none is left.
 */
#include "support/PopupManager.h"

#include <utility>

#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/MonoExtensions.h"
#include "support/PopupTwoButtons.h"

void PopupManager::ShowPopupOneButton(const std::string& mainText,
                                      std::function<void()> buttonOneCallback, bool pause,
                                      const std::string& templateName) {
    // The texts are captured by value, since a queued request may run long after the caller's
    // strings are gone.
    Enqueue([this, mainText, buttonOneCallback = std::move(buttonOneCallback), pause,
             templateName] { RunOneButton(mainText, buttonOneCallback, pause, templateName); });
}

void PopupManager::ShowPopupTwoButtons(const std::string& mainString,
                                       const std::string& buttonOneText,
                                       std::function<void()> buttonOneCallback,
                                       const std::string& buttonTwoText,
                                       std::function<void()> buttonTwoCallback, bool pause) {
    Enqueue([this, mainString, buttonOneText, buttonOneCallback = std::move(buttonOneCallback),
             buttonTwoText, buttonTwoCallback = std::move(buttonTwoCallback), pause] {
        RunTwoButtons(mainString, buttonOneText, buttonOneCallback, buttonTwoText,
                      buttonTwoCallback, pause);
    });
}

void PopupManager::DismissPopup() {
    if (PopupOneButton* popup = mCurrentPopup.get()) {
        // Before the next popup runs, so that one pausing in turn remembers the real scale.
        popup->ResumeGameTime();
        MonoExtensions::DestroySelf(popup->gameObject());
    }
    // ShowNextQueued does nothing while a popup is current, so this has to come first.
    mCurrentPopup = nullptr;
    ShowNextQueued();
}

std::string PopupManager::CurrentText() const {
    return mCurrentPopup ? mCurrentPopup->Text() : std::string();
}

std::vector<std::string> PopupManager::CurrentButtonLabels() const {
    return mCurrentPopup ? mCurrentPopup->ButtonLabels() : std::vector<std::string>{};
}

bool PopupManager::PressButton(int index) {
    PopupOneButton* popup = mCurrentPopup.get();
    // A popup may still be current while its button's callback runs; closed() refuses a press made
    // from inside that callback.
    if (!popup || popup->closed()) return false;
    const std::vector<engine::Button*> buttons = popup->Buttons();
    // Buttons count from 1: with two buttons, 2 picks buttons[1] and 3 is refused.
    if (index < 1 || index > static_cast<int>(buttons.size())) return false;
    engine::Button* button = buttons[static_cast<size_t>(index - 1)];
    if (!button->isActiveAndEnabled() || !button->interactable) return false;
    button->OnPointerClick();
    return true;
}

void PopupManager::Enqueue(Request request) {
    if (mCurrentPopup || !mPopupsQueue.empty()) {
        // With older requests waiting, a new one joins the back, and the queue is then served from
        // the front.
        mPopupsQueue.push_back(std::move(request));
        ShowNextQueued();
        return;
    }
    request();
}

void PopupManager::RunOneButton(const std::string& mainText,
                                const std::function<void()>& buttonOneCallback, bool pause,
                                const std::string& templateName) {
    auto* popup = CreatePopup<PopupOneButton>(templateName);
    if (!popup) return;
    popup->Init(buttonOneCallback, pause, mainText);
    Show(*popup, pause);
}

void PopupManager::RunTwoButtons(const std::string& mainString, const std::string& buttonOneText,
                                 const std::function<void()>& buttonOneCallback,
                                 const std::string& buttonTwoText,
                                 const std::function<void()>& buttonTwoCallback, bool pause) {
    auto* popup = CreatePopup<PopupTwoButtons>(TWO_BUTTONS_TEMPLATE);
    if (!popup) return;
    popup->Init(mainString, buttonOneText, buttonOneCallback, buttonTwoText, buttonTwoCallback,
                pause);
    Show(*popup, pause);
}

template <class T>
T* PopupManager::CreatePopup(const std::string& templateName) {
    engine::GameObject* object = Helpers::Create(templateName, &transform());
    if (!object) return nullptr;
    T* popup = object->GetComponent<T>();
    // The object has already been created, so it is removed again, or it would stay with no popup
    // to close it.
    if (!popup) {
        Debug::LogError("Template {} holds no popup", templateName);
        MonoExtensions::DestroySelf(*object);
    }
    return popup;
}

void PopupManager::Show(PopupOneButton& popup, bool pause) {
    // Init only noted whether to give time back; the clock is stopped here.
    if (pause) popup.PauseGameTime();
    mCurrentPopup = &popup;
}

void PopupManager::ShowNextQueued() {
    // Only while the manager is enabled. A request whose template failed shows nothing; the
    // ones behind it must not be stranded.
    while (!mCurrentPopup && !mPopupsQueue.empty()) {
        // Taken off the queue before it runs, so a nested call cannot run the same request twice.
        Request next = std::move(mPopupsQueue.front());
        mPopupsQueue.pop_front();
        MonoExtensions::CallAction(*this, next);
    }
}
