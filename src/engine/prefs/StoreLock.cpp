#include "engine/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::filesystem::path StoreLock::LockFileFor(const std::filesystem::path& file) {
    return file.string() + ".lock";
}

std::unique_ptr<StoreLock> StoreLock::Take(const std::filesystem::path& file, Outcome& outcome,
                                           std::string& why) {
    outcome = Outcome::Failed;
    const auto lockFile = LockFileFor(file);
    std::error_code ec;
    if (const auto dir = lockFile.parent_path(); !dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            why = "cannot create " + dir.string() + ": " + ec.message();
            return nullptr;
        }
    }
    // flock, not fcntl: an fcntl lock belongs to the whole process and is dropped when any
    // descriptor of the file is closed, while a flock lock lives on this descriptor alone.
    // Read access is enough for it, so a lock file left read-only still serves. Not inherited
    // by programs the game starts (a browser for a link), which could outlive it.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open " + lockFile.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            outcome = Outcome::HeldElsewhere;
            why = lockFile.string() + " is locked by another process";
        } else {
            why = "cannot lock " + lockFile.string() + ": " + std::strerror(err);
        }
        return nullptr;
    }
    // The lock file is never removed: a process that had just opened it would then hold a
    // lock on a file nobody else can find.
    outcome = Outcome::Taken;
    return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() {
    ::close(fd_);
}

}  // namespace engine
