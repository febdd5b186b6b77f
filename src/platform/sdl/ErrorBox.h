#pragma once

#include <string>

namespace platform {

// Tells the player something before, or instead of, a window: a message box of the system's.
// False when none could be shown (no display, say); the caller also writes the text where a
// terminal sees it.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace platform
