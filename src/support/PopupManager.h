#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "support/PopupOneButton.h"
#include "support/Singleton.h"

// Shows one popup at a time; requests made while one is up wait their turn, oldest first.
class PopupManager : public Singleton<PopupManager> {
  public:
    static constexpr const char* ONE_BUTTON_TEMPLATE = "PopupOneButton";
    static constexpr const char* TWO_BUTTONS_TEMPLATE = "PopupTwoButtons";
    static constexpr const char* VICTORY_TEMPLATE = "VictoryScreen";

    // A callback may be empty. A pausing popup stops game time while it is up.
    void ShowPopupOneButton(const std::string& mainText, std::function<void()> buttonOneCallback,
                            bool pause, const std::string& templateName = ONE_BUTTON_TEMPLATE);
    void ShowPopupTwoButtons(const std::string& mainString, const std::string& buttonOneText,
                             std::function<void()> buttonOneCallback,
                             const std::string& buttonTwoText,
                             std::function<void()> buttonTwoCallback, bool pause);
    // Closes the current popup without running its callbacks and shows the next request.
    void DismissPopup();

    bool HasOpenPopup() const { return static_cast<bool>(mCurrentPopup); }
    PopupOneButton* CurrentPopup() const { return mCurrentPopup.get(); }
    size_t QueuedPopups() const { return mPopupsQueue.size(); }
    // The current popup's message, or empty when none is up.
    std::string CurrentText() const;
    std::vector<std::string> CurrentButtonLabels() const;
    // Presses button 1 or 2 of the current popup as a click would; false when there is none.
    bool PressButton(int index);

  private:
    using Request = std::function<void()>;

    void Enqueue(Request request);
    void RunOneButton(const std::string& mainText, const std::function<void()>& buttonOneCallback,
                      bool pause, const std::string& templateName);
    void RunTwoButtons(const std::string& mainString, const std::string& buttonOneText,
                       const std::function<void()>& buttonOneCallback,
                       const std::string& buttonTwoText,
                       const std::function<void()>& buttonTwoCallback, bool pause);
    template <class T>
    T* CreatePopup(const std::string& templateName);
    void Show(PopupOneButton& popup, bool pause);
    void ShowNextQueued();

    engine::Ref<PopupOneButton> mCurrentPopup;
    std::deque<Request> mPopupsQueue;
};
