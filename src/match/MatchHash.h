#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/Prefs.h"

class Board;

// Short digests that tell two runs of a match apart.
class MatchHash {
  public:
    MatchHash() = delete;

    // Each cell's actor (kind, captain, shield, exhausted) and monster spawner, and the
    // shared generator's state.
    static std::uint64_t Turn(const Board& board);
    // Every stored value, by key, but the machine's own (MatchOpening::IsMachineKey).
    static std::uint64_t Store(const engine::Prefs::Values& values);
    // Sixteen hexadecimal digits.
    static std::string Text(std::uint64_t hash);
};
