#pragma once

#include <string>

namespace platform {

// Puts the name of a file the page's server holds into the program's file system, as an
// empty file: the game finds its assets where it looks for them, and the browser fetches
// the bytes itself when it draws them. A path is relative to the page, as the program's are.
void MirrorAssetFile(const std::string& path);

}  // namespace platform
