/*
 * Reads a script one line at a time and hands each to the commands, reporting opened links after
 * it. A bad line ends the run at once, while a quit runs the engine's quit steps first and counts
 * as success.
 */
#include "app/cli/ScriptRunner.h"

#include <string>

#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
#include "app/cli/ScriptLine.h"

void ScriptRunner::ReportLinks() {
    // The runner shows the links instead of starting a browser.
    for (const std::string& link : session_.TakeOpenedLinks())
        out_ << "open: " << link << '\n';
}

int ScriptRunner::Run(std::istream& in) {
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Blank lines and comments count too, so errors name the line's place in the script.
        ++number;
        const ScriptLine line(std::move(text));
        if (line.IsBlankOrComment()) continue;
        try {
            commands_.Run(line);
        } catch (const CommandError& error) {
            ReportLinks();
            out_.flush();
            err_ << "error: line " << number << ": " << error.what() << '\n';
            err_.flush();
            return EXIT_BAD_LINE;
        }
        ReportLinks();
        if (session_.quitRequested()) {
            out_ << "quit\n";
            out_.flush();
            session_.engine().RunQuitSteps();
            return EXIT_OK;
        }
        out_.flush();
    }
    return EXIT_OK;
}
