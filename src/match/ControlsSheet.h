#pragma once

#include <string>

#include "engine/input/InputBindings.h"
#include "engine/input/LastDevice.h"

class PopupOneButton;

// The Controls popup's message names the cursor, select and cancel keys; this lays the rest
// of what the keys and a controller do beneath it, on the same popup.
class ControlsSheet {
  public:
    ControlsSheet() = delete;

    static constexpr const char* MORE_KEYS_OBJECT = "moreControlsText";

    // The popup's message and the list beneath it, naming what is bound on the device in hand.
    static std::string Message(const engine::InputBindings& bindings,
                               const engine::LastDevice& device);
    static std::string MoreKeys(const engine::InputBindings& bindings,
                                const engine::LastDevice& device);

    // Makes room on the popup and adds the list; nothing when it is already there.
    static void AddTo(PopupOneButton& popup);
};
