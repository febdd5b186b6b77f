#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The whole of torvane-cli: reads the options, boots the game and runs the script.
class CliApp {
  public:
    CliApp() = delete;

    // `in` is read when no script file is named. Returns the exit status.
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);
};
