#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Log.h"

namespace engine {

// Every logged line of this run, in a file: the last run's file is kept beside it as
// FILE.1, one generation, and the file stops growing at its cap with a last line saying so.
class LogFile {
  public:
    static constexpr std::uintmax_t kDefaultCap = 5u * 1024 * 1024;

    // None when the file cannot be opened; `error` says why.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& file, std::string& error,
                                         std::uintmax_t cap = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Where the last run's log is kept.
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);
    bool full() const;

  private:
    LogFile(std::FILE* file, std::uintmax_t cap);
    void Write(const std::string& text, const std::string& stack, LogType type);

    mutable std::mutex mutex_;
    std::FILE* file_;
    std::uintmax_t cap_;
    std::uintmax_t written_ = 0;
    bool full_ = false;
    int listener_ = 0;
};

}  // namespace engine
