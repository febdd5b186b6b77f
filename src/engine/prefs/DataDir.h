#pragma once

#include <filesystem>

namespace engine {

// Where the user's data lives: $XDG_DATA_HOME/torvane when that is set and absolute, else
// $HOME/.local/share/torvane.
std::filesystem::path DefaultDataDir();

// The stored preferences file inside a data directory.
std::filesystem::path PrefsFileIn(const std::filesystem::path& dir);

}  // namespace engine
