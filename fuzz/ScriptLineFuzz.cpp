// Script lines as a person or a program might type them: splitting and reading a line never
// breaks, and the cheap ones run against one game session kept for the whole process, so a
// line also meets whatever state the lines before it left.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/cli/CommandError.h"
#include "app/cli/Commands.h"
#include "app/cli/GameSession.h"
#include "app/cli/ScriptLine.h"
#include "engine/Log.h"

namespace {

// Enough lines for a start, a few inputs and a look at the board.
constexpr int MAX_LINES_RUN = 12;
// Longer waits add frames, not new paths.
constexpr float MAX_SECONDS = 1.0f;
// Beyond this a stored value only exercises the ladder's own ranges, not the runner.
constexpr int MAX_PREF_INT = 1000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void CheckWords(const ScriptLine& line) {
    FUZZ_CHECK(!line.command().empty());
    for (size_t i = 0; i < line.argCount(); ++i) {
        const std::string& word = line.Arg(i);
        FUZZ_CHECK(!word.empty());
        for (const char c : word)
            FUZZ_CHECK(!IsBlank(c));
        // The rest after i arguments starts with the next one.
        FUZZ_CHECK(line.RestAfterArgs(i).starts_with(word));
    }
    FUZZ_CHECK(line.RestAfterArgs(line.argCount()).empty());
}

void ReadNumbers(const ScriptLine& line) {
    for (size_t i = 0; i < line.argCount(); ++i) {
        try {
            line.IntArg(i);
        } catch (const CommandError&) {
        }
        try {
            line.UnsignedArg(i);
        } catch (const CommandError&) {
        }
        try {
            FUZZ_CHECK(line.SecondsArg(i) >= 0);
        } catch (const CommandError&) {
        }
    }
}

template <class Read>
bool Within(Read read, float limit) {
    try {
        return read() <= limit;
    } catch (const CommandError&) {
        return true;  // refused before any frame runs
    }
}

// Whether the line runs in a few frames against the session.
bool Cheap(const ScriptLine& line) {
    const std::string& command = line.command();
    if (command == "settle" || command == "quit") return false;
    if (command == "wait" && line.argCount() == 1)
        return Within([&] { return line.SecondsArg(0); }, MAX_SECONDS);
    if (command == "hold" && line.argCount() == 3)
        return Within([&] { return line.SecondsArg(2); }, MAX_SECONDS);
    if (command == "pref" && line.argCount() == 3 && line.Arg(0) == "int") {
        return Within(
            [&] { return static_cast<float>(std::abs(static_cast<long long>(line.IntArg(2)))); },
            MAX_PREF_INT);
    }
    return true;
}

struct Session {
    GameSession game{GameSession::Settings{
        .prefsFile = {}, .seed = 1, .assetDir = {}, .newsHost = {}, .fast = false}};
    std::ostringstream out;
    Commands commands{game, out};
};

// Never destroyed: at exit the log it listens to may already be gone.
Session* session = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogEvents::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A game that asked to quit runs no more frames; the next input gets a new one.
    if (!session || session->game.quitRequested()) {
        delete session;
        session = new Session();
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string text;
    int run = 0;
    while (std::getline(in, text)) {
        const ScriptLine line(text);
        if (line.IsBlankOrComment()) continue;
        CheckWords(line);
        ReadNumbers(line);
        if (run >= MAX_LINES_RUN || !Cheap(line) || session->game.quitRequested()) continue;
        ++run;
        try {
            session->commands.Run(line);
        } catch (const CommandError&) {
        }
        session->game.TakeOpenedLinks();
        session->game.log().Take();
    }
    session->out.str({});
    return 0;
}
