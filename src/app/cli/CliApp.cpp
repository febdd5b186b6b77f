#include "app/cli/CliApp.h"

#include <fstream>
#include <memory>

#include "app/cli/CliOptions.h"
#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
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
    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(settings);
    } catch (const StoreUnavailable& error) {
        err << "error: " << error.what() << '\n';
        return ScriptRunner::EXIT_BAD_LINE;
    }
    ScriptRunner runner(*session, out, err);
    return runner.Run(options.script ? static_cast<std::istream&>(file) : in);
}
