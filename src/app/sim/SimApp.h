#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// torvane-sim as a function, so the tests run it as the shell would.
class SimApp {
  public:
    SimApp() = delete;

    // `progressBar`: redraw a bar on `err` as matches finish (a terminal wants it, a log not).
    // Returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool progressBar);
};
