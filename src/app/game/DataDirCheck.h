#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Makes the folder for progress and settings if it is missing. Says why it cannot be used
// (a file is in the way, it cannot be created or written to), or nothing when it can: a
// player must hear at start that nothing would be saved, not find out after a match.
std::optional<std::string> DataDirProblem(const std::filesystem::path& dir);
