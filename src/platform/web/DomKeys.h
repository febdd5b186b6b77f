#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputBindings.h"

namespace platform {

// The engine's name for a browser key (engine/input/InputBindings.h), from the event's `code`
// (the key's place: "KeyA", "Digit7", "ArrowLeft", "NumpadEnter"), or from its `key` (what it
// types) when the code is empty, as on some on-screen keyboards. Empty for a key the game has
// no name for. The same set the window names.
std::string DomKeyName(std::string_view code, std::string_view key = {});

// Keys the browser keeps for itself: full screen, reload, its developer tools. The window lets
// F11 switch full screen too, so the game never sees it on either.
bool BrowserOwnsKey(std::string_view code);

// Whether a key going down switches the page in and out of full screen: the keys bound to
// "Fullscreen", and Alt+Enter as in the window. `keyName` is DomKeyName's.
bool TogglesFullscreen(const std::string& keyName, bool altHeld,
                       const engine::InputBindings& bindings);

}  // namespace platform
