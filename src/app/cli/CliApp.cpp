/*
 * Carries one command line through to an exit status. Help and replays return early; otherwise a
 * session is built, a script is run against it and, if asked for, a recording is written last.
 * Failures met on the way print an "error:" line to `err` and share the status of a bad script
 * line.
 */
#include "app/cli/CliApp.h"

#include <fstream>
#include <memory>

#include "app/cli/CliOptions.h"
#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
#include "app/cli/LastRecording.h"
#include "app/cli/ReplayRunner.h"
#include "app/cli/ScriptRunner.h"

int CliApp::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
    CliOptions options;
    try {
        options = CliOptions::Parse(args);
    } catch (const CommandError& error) {
        err << "error: " << error.what() << '\n' << CliOptions::USAGE << '\n';
        return ScriptRunner::EXIT_BAD_LINE;
    }
    if (options.help) {
        out << CliOptions::USAGE << '\n';
        return ScriptRunner::EXIT_OK;
    }
    if (options.replayFile) {
        return ReplayRunner::Run(*options.replayFile, options.prefsFile, options.fast, out, err);
    }
    // Declared outside the block because the runner reads from it further down. With no script
    // named it stays unopened and `in` is read instead.
    std::ifstream file;
    if (options.script) {
        file.open(*options.script);
        if (!file) {
            err << "error: cannot open " << options.script->string() << '\n';
            return ScriptRunner::EXIT_BAD_LINE;
        }
    }
    const GameSession::Settings settings{.prefsFile = options.prefsFile,
                                         .seed = options.seed,
                                         .assetDir = {},
                                         .newsHost = options.newsHost,
                                         .fast = options.fast};
    // Every match is recorded; only --record keeps one.
    std::optional<LastRecording> last;
    // Made before the session, so it is there for every match the session plays. The write at the
    // end tests the same option, so `last` holds a value there.
    if (options.recordFile) last.emplace();
    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(settings);
    } catch (const StoreUnavailable& error) {
        err << "error: " << error.what() << '\n';
        return ScriptRunner::EXIT_BAD_LINE;
    }
    int status = ScriptRunner(*session, out, err)
                     .Run(options.script ? static_cast<std::istream&>(file) : in);
    // The match on screen ends with its scene, as the session goes.
    session.reset();
    // Written whatever the script's status was. A failed write replaces that status, even a good
    // one, while a successful write leaves it alone.
    if (options.recordFile) {
        std::string error;
        if (!last->WriteTo(*options.recordFile, error)) {
            err << "error: --record: " << error << '\n';
            status = ScriptRunner::EXIT_BAD_LINE;
        }
    }
    return status;
}
