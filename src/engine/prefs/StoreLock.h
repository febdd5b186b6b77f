#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One process's claim on a preferences file, so that a second instance of the game cannot
// write its whole store over the first one's progress. The claim is a lock on "<file>.lock"
// beside the file, held until the claim is destroyed. The system drops the lock when the
// process ends, however it ends, so a crash never leaves a store claimed.
class StoreLock {
  public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    // Empty unless the outcome is Taken; `why` says what failed.
    static std::unique_ptr<StoreLock> Take(const std::filesystem::path& file, Outcome& outcome,
                                           std::string& why);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    static std::filesystem::path LockFileFor(const std::filesystem::path& file);

  private:
    explicit StoreLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace engine
