#pragma once

#include <string>

class PopupOneButton;

// The Controls popup's message names the cursor, select and cancel keys; this lays the rest
// of what the keys and a controller do beneath it, on the same popup.
class ControlsSheet {
  public:
    ControlsSheet() = delete;

    static const std::string MORE_KEYS;
    static constexpr const char* MORE_KEYS_OBJECT = "moreControlsText";

    // Makes room on the popup and adds the list; nothing when it is already there.
    static void AddTo(PopupOneButton& popup);
};
