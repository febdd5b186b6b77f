#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A whole file read or written at once.
class TextFile {
  public:
    TextFile() = delete;

    // None, with why in `error`, when the file cannot be read or is larger than maxBytes.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& error);
    // Through a temporary file beside it, renamed over it: a reader never finds it half
    // written. False, with why in `error`, when it cannot be written.
    static bool Write(const std::filesystem::path& file, const std::string& text,
                      std::string& error);
};

}  // namespace engine
