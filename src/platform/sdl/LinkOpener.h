#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Hands links to the desktop's opener (xdg-open): the link is its one argument, no shell is
// involved, and the game never waits for it.
class LinkOpener {
  public:
    explicit LinkOpener(std::string program = "xdg-open");
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // The opener's whole argument vector for one link.
    static std::vector<std::string> Arguments(const std::string& program, const std::string& url);

    // Starts the opener; false with the reason in `error` when it could not be started.
    bool Open(const std::string& url, std::string& error);
    // Collects the openers that have ended. Never blocks; call it now and then (once a frame).
    void Reap();
    // Openers started and not yet collected.
    std::size_t running() const { return children_.size(); }

  private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace platform
