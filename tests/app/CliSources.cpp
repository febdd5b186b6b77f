// The runner's sources are built into the torvane-cli executable only; the in-process tests
// compile them here too. Drop this file once they live in a library of their own.
#include "app/cli/CliApp.cpp"
#include "app/cli/CliOptions.cpp"
#include "app/cli/Commands.cpp"
#include "app/cli/GameSession.cpp"
#include "app/cli/LogCollector.cpp"
#include "app/cli/MatchSettingsParser.cpp"
#include "app/cli/MatchStarter.cpp"
#include "app/cli/OutputFormat.cpp"
#include "app/cli/PopupView.cpp"
#include "app/cli/SceneQuery.cpp"
#include "app/cli/ScriptLine.cpp"
#include "app/cli/ScriptRunner.cpp"
