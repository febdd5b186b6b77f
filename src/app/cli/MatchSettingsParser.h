#pragma once

#include <vector>

#include "support/MatchSettings.h"

class ScriptLine;

// Reads the match settings of a `start` line.
class MatchSettingsParser {
  public:
    MatchSettingsParser() = delete;

    static constexpr const char* USAGE =
        "start level N | ranked light|dark | practice light|dark RANK [KIND,...] | "
        "placement light|dark | endless light|dark [timed]";
    // A practice band holds up to three chosen kinds.
    static constexpr size_t MAX_PRACTICE_UNITS = 3;

    // Throws a CommandError for a line that names no match.
    static MatchSettings Parse(const ScriptLine& line);

  private:
    static bool ParseWorld(const ScriptLine& line, size_t index);
    static std::vector<ActorType> ParseUnits(const std::string& list, bool darkWorld);
};
