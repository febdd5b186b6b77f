#pragma once

#include <istream>
#include <ostream>

#include "app/cli/Commands.h"

class GameSession;

// Runs a script line by line against one session.
class ScriptRunner {
  public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_LINE = 2;

    ScriptRunner(GameSession& session, std::ostream& out, std::ostream& err)
        : session_(session), out_(out), err_(err), commands_(session, out) {}

    // Each line runs before the next is read, and its output is flushed at once, so a
    // program may drive the runner through a pipe. Returns the exit status: 0 at the end of
    // the script or when the game quits, 2 at the first line that cannot run.
    int Run(std::istream& in);

  private:
    void ReportLinks();

    GameSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    Commands commands_;
};
