/*
 * Translates between layout characters and kinds through one table, searched from the front in
 * both directions, so a single entry serves reading and writing alike.
 */
#include "board/Level.h"

#include <array>
#include <utility>

namespace {

// The character of each kind in a layout.
constexpr std::array<std::pair<char, ActorType>, 22> kCodes = {{
    {'w', ActorType::Warrior}, {'c', ActorType::Cavalry},   {'m', ActorType::Mage},
    {'z', ActorType::Wizard},  {'p', ActorType::Paladin},   {'b', ActorType::Barbarian},
    {'e', ActorType::Weaver},  {'f', ActorType::ForceMage}, {'l', ActorType::Lancer},
    {'r', ActorType::Reaper},  {'o', ActorType::Orc},       {'i', ActorType::Imp},
    {'a', ActorType::Archer},  {'g', ActorType::Goo},       {'d', ActorType::Dwarf},
    {'n', ActorType::Ninja},   {'s', ActorType::Ghost},     {'h', ActorType::Beholder},
    {'u', ActorType::Cube},    {'v', ActorType::Overlord},  {'0', ActorType::Barracks},
    {'1', ActorType::Box},
}};

}  // namespace

char Level::CharacterAt(int x, int y) const {
    if (x < 0 || y < 0 || y >= static_cast<int>(layout.size())) return '_';
    // Rows are stored top first while y grows upward, so y is flipped: with 8 rows, y = 0 reads
    // row 7 and y = 7 reads row 0.
    const std::string& row = layout[static_cast<size_t>(layout.size() - 1 - y)];
    // Each row is measured by itself, so a short one gives '_' past its end.
    if (x >= static_cast<int>(row.size())) return '_';
    return row[static_cast<size_t>(x)];
}

ActorType Level::KindForCharacter(char code) {
    for (const auto& [c, kind] : kCodes) {
        if (c == code) return kind;
    }
    return ActorType::None;
}

char Level::CharacterForKind(ActorType kind) {
    // None has no entry in the table and would otherwise come out as '?'.
    if (kind == ActorType::None) return '_';
    for (const auto& [c, k] : kCodes) {
        if (k == kind) return c;
    }
    return '?';
}
