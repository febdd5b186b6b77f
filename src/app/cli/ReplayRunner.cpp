/*
 * Reads and parses a recording, plays it in a headless session, and turns the outcome into printed
 * lines and an exit code. Failures go to err and return EXIT_BAD_LINE, while a match that plays
 * through goes to out. A differing board is checked before the general problem text, so that case
 * is reported with its boards and not just a reason.
 */
#include "app/cli/ReplayRunner.h"

#include <string>
#include <vector>

#include "app/cli/GameSession.h"
#include "app/cli/OutputFormat.h"
#include "app/cli/ReplaySession.h"
#include "app/cli/ScriptRunner.h"
#include "engine/TextFile.h"
#include "match/MatchRecording.h"

namespace {

int Fail(std::ostream& err, const std::string& why) {
    err << "error: replay: " << why << '\n';
    return ScriptRunner::EXIT_BAD_LINE;
}

void PrintBoard(std::ostream& out, const std::string& title, const std::vector<std::string>& rows) {
    out << title << '\n';
    for (const std::string& row : rows)
        out << row << '\n';
}

// The store the run starts with: the file's values, read and never written.
engine::Prefs::Values StartingValues(const std::optional<std::filesystem::path>& prefsFile) {
    engine::Prefs::Values values;
    std::error_code ec;
    // A path that cannot be examined counts as no file here, so the run starts with empty values
    // instead of failing.
    if (!prefsFile || !std::filesystem::exists(*prefsFile, ec)) return values;
    std::string error;
    // A file that cannot be read also leaves the values empty, and its error text is dropped.
    if (const auto text =
            engine::TextFile::Read(*prefsFile, engine::Prefs::MAX_FILE_BYTES, error)) {
        engine::Prefs::ParseDocument(*text, values);
    }
    return values;
}

}  // namespace

int ReplayRunner::Run(const std::filesystem::path& file,
                      const std::optional<std::filesystem::path>& prefsFile, bool fast,
                      std::ostream& out, std::ostream& err) {
    std::string error;
    const auto text = engine::TextFile::Read(file, MAX_BYTES, error);
    if (!text) return Fail(err, error);
    MatchRecording recording;
    // Parse returns the reason for a failure, so an empty string means success.
    if (const std::string why = MatchRecording::Parse(*text, recording); !why.empty()) {
        return Fail(err, why);
    }
    GameSession::Settings settings;
    // Only the values are passed on. Setting prefsFile instead would make the session open and
    // claim the real file.
    settings.storeValues = StartingValues(prefsFile);
    settings.fast = fast;
    GameSession session(settings);
    const ReplaySession::Outcome outcome = ReplaySession::Play(session, std::move(recording));
    if (outcome.partedAt) {
        const std::size_t turn = *outcome.partedAt;
        err << "error: replay: turn " << turn << ": board differs\n";
        // A difference at turn 5 also shows the board after turn 4. Turn 1 has no earlier turn to
        // show.
        if (turn > 1 && !outcome.agreedBoard.empty()) {
            PrintBoard(err, "board after turn " + std::to_string(turn - 1) + ", where both agree:",
                       outcome.agreedBoard);
        }
        PrintBoard(err, "board after turn " + std::to_string(turn) + ", as played back:",
                   outcome.partedBoard);
        return ScriptRunner::EXIT_BAD_LINE;
    }
    if (!outcome.problem.empty()) return Fail(err, outcome.problem);
    out << "replay: ok, " << outcome.turns << " turns\n";
    for (const std::string& row : outcome.finalBoard)
        out << row << '\n';
    for (const std::string& line : OutputFormat::State(session.engine()))
        out << line << '\n';
    return ScriptRunner::EXIT_OK;
}
