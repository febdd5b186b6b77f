#include "platform/sdl/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

// Reaping: each opener is collected by its own pid with waitpid(WNOHANG), a poll at a time.
// A double fork would need fork() in a process that runs threads, and a SIGCHLD handler is
// process-wide and could take the exit status of children that are not ours.

LinkOpener::LinkOpener(std::string program) : program_(std::move(program)) {}

LinkOpener::~LinkOpener() {
    // Openers still running are left to finish; they are re-parented when the game exits.
    Reap();
}

std::vector<std::string> LinkOpener::Arguments(const std::string& program, const std::string& url) {
    return {program, url};
}

bool LinkOpener::Open(const std::string& url, std::string& error) {
    std::vector<std::string> args = Arguments(program_, url);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The opener must not read the game's input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int result =
        posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        error = program_ + " could not be started: " + std::strerror(result);
        return false;
    }
    children_.push_back(pid);
    Reap();
    return true;
}

void LinkOpener::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // Gone, or no longer ours to wait for (ECHILD): either way nothing is left to collect.
        return r == pid || (r < 0 && errno != EINTR);
    });
}

}  // namespace platform
