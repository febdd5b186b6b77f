#pragma once

#include <optional>
#include <string>

// A left click made by the command line (--click X,Y@FRAME): pressed before frame FRAME
// and released before the next, at (X, Y) of the 1280 x 720 screen, top-left origin, as a
// screenshot shows it. For pictures of play that come out the same every run.
struct ScriptedClick {
    int x = 0;
    int y = 0;
    int frame = 1;

    static std::optional<ScriptedClick> Parse(const std::string& text);
};
