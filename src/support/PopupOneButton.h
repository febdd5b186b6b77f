#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "support/Popup.h"

// A message with one button. "Submit" presses the button too; "Cancel" and Escape (the
// button "Menu") close it with that button, as its only answer.
//
// While it is up the keys move a focus ring over its buttons, starting on the first.
class PopupOneButton : public Popup {
  public:
    engine::Ref<engine::Button> buttonOne;
    engine::Ref<engine::TextMesh> buttonOneText;
    std::function<void()> buttonOneCallback;
    // Give the game its time back when closing.
    bool resume = true;
    engine::Ref<engine::TextMesh> mainText;
    // Off where "Menu" already means something else (the victory screen's way to the menu).
    bool menuAnswers = true;

    virtual void Init(std::function<void()> buttonOneCallback, bool pause,
                      const std::string& mainString);
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ButtonOneClicked();
    // The answer of "Cancel" and "Menu": a question's second button, a message's only one.
    virtual void CancelClicked() { ButtonOneClicked(); }
    void CleanUp();

    // Stops game time until the popup closes, remembering the scale it had.
    void PauseGameTime();
    // Idempotent; a scale that someone else changed while the popup was up is left alone.
    void ResumeGameTime();

    std::string Text() const;
    // The buttons in order, and their labels.
    virtual std::vector<engine::Button*> Buttons() const;
    std::vector<std::string> ButtonLabels() const;
    bool closed() const { return mClosed; }
    // Where the focus starts: the first button the keys can reach.
    engine::Button* FirstFocus() const;

  protected:
    // True once a button has closed the popup, so a second press in the same frame is ignored.
    bool mClosed = false;

  private:
    float mResumeTimeScale = 1;
    bool mTimePaused = false;
};
