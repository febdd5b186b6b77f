#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where an application keeps the user's data: $XDG_DATA_HOME/<appName> when that is set and
// absolute, else $HOME/.local/share/<appName>. appName is a folder name, such as "mygame".
std::filesystem::path DefaultDataDir(const std::string& appName);

// The stored preferences file inside a data directory.
std::filesystem::path PrefsFileIn(const std::filesystem::path& dir);

// The folder of recorded matches inside a data directory.
std::filesystem::path ReplaysDirIn(const std::filesystem::path& dir);

}  // namespace engine
