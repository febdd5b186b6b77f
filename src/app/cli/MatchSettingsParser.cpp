/*
 * Turns the words of a start line into match settings. The first word picks the mode, and the mode
 * fixes how many words may follow and how each is read. A wrong word count or an unknown mode
 * throws the usage text, while a bad world, unit, rank or level throws a message of its own. The
 * world is read before any units, because it decides which kinds are allowed.
 */
#include "app/cli/MatchSettingsParser.h"

#include "app/cli/CommandError.h"
#include "app/cli/ScriptLine.h"
#include "match/Levels.h"

namespace {

CommandError Usage() {
    return CommandError(std::string("usage: ") + MatchSettingsParser::USAGE);
}

// The two ranges do not overlap, so kind 3 is refused in a dark band and kind 52 in a light one.
bool IsPlayerKind(ActorType kind, bool darkWorld) {
    const int n = static_cast<int>(kind);
    return darkWorld ? (n >= 50 && n <= 54) : (n >= 1 && n <= 5);
}

}  // namespace

bool MatchSettingsParser::ParseWorld(const ScriptLine& line, size_t index) {
    if (line.argCount() <= index) throw Usage();
    const std::string& world = line.Arg(index);
    if (world == "light") return false;
    if (world == "dark") return true;
    throw CommandError("the world is light or dark, not \"" + world + "\"");
}

std::vector<ActorType> MatchSettingsParser::ParseUnits(const std::string& list, bool darkWorld) {
    std::vector<ActorType> kinds;
    size_t start = 0;
    // With <=, the text after the last comma is read even when it is empty: "A," gives "A" and
    // then an empty name.
    while (start <= list.size()) {
        // With no comma left, find gives npos, which is cut to the list's length. For "A,B" the
        // ends are 1 and 3, and start then becomes 4, which ends the loop.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        const auto kind = ActorTypeFromName(name);
        if (!kind || !IsPlayerKind(*kind, darkWorld)) {
            throw CommandError("\"" + name + "\" is no player unit of the " +
                               (darkWorld ? "Dark" : "Light") + " World");
        }
        kinds.push_back(*kind);
        start = comma + 1;
    }
    // Counted after the names are checked, so a bad fourth name is reported before the size of the
    // band.
    if (kinds.size() > MAX_PRACTICE_UNITS)
        throw CommandError("a practice band has at most 3 units");
    return kinds;
}

MatchSettings MatchSettingsParser::Parse(const ScriptLine& line) {
    MatchSettings settings;
    const std::string& what = line.Arg(0);
    const size_t args = line.argCount();
    if (what == "level") {
        if (args != 2) throw Usage();
        settings = MatchSettings::ForLevel(line.IntArg(1));
        Levels::Init();
        const auto level = Levels::dict.find(settings.overrideLevel);
        if (level == Levels::dict.end()) throw CommandError("there is no level " + line.Arg(1));
    } else if (what == "ranked" || what == "placement") {
        if (args != 2) throw Usage();
        settings.gameMode = what == "ranked" ? GameMode::Ranked : GameMode::Placement;
        settings.darkWorld = ParseWorld(line, 1);
    } else if (what == "practice") {
        if (args != 3 && args != 4) throw Usage();
        settings.gameMode = GameMode::Practice;
        settings.darkWorld = ParseWorld(line, 1);
        settings.practiceRank = line.IntArg(2);
        // Ranks below 1 would read before the start of the difficulty tables.
        if (settings.practiceRank < 1) throw CommandError("a rank is 1 or more");
        if (args == 4) settings.practicePlayerUnits = ParseUnits(line.Arg(3), settings.darkWorld);
    } else if (what == "endless") {
        if (args != 2 && args != 3) throw Usage();
        settings.gameMode = GameMode::Endless;
        settings.darkWorld = ParseWorld(line, 1);
        if (args == 3) {
            if (line.Arg(2) != "timed") throw Usage();
            settings.timed = true;
        }
    } else {
        throw Usage();
    }
    return settings;
}
