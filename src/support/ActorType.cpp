/*
 * Translates actor kinds to names and back and checks raw numbers, all by scanning one table, so
 * the three lookups agree on which kinds exist.
 */
#include "support/ActorType.h"

#include <array>
#include <utility>

namespace {
// A new kind needs a row here besides its enum value, or it prints as a number and counts as
// undefined. The size must match the rows: a larger one would leave null names for
// ActorTypeFromName to compare with.
constexpr std::array<std::pair<ActorType, const char*>, 23> kNames = {{
    {ActorType::None, "None"},         {ActorType::Warrior, "Warrior"},
    {ActorType::Cavalry, "Cavalry"},   {ActorType::Mage, "Mage"},
    {ActorType::Wizard, "Wizard"},     {ActorType::Paladin, "Paladin"},
    {ActorType::Orc, "Orc"},           {ActorType::Imp, "Imp"},
    {ActorType::Archer, "Archer"},     {ActorType::Goo, "Goo"},
    {ActorType::Dwarf, "Dwarf"},       {ActorType::Barbarian, "Barbarian"},
    {ActorType::Weaver, "Weaver"},     {ActorType::ForceMage, "ForceMage"},
    {ActorType::Lancer, "Lancer"},     {ActorType::Reaper, "Reaper"},
    {ActorType::Ninja, "Ninja"},       {ActorType::Ghost, "Ghost"},
    {ActorType::Beholder, "Beholder"}, {ActorType::Cube, "Cube"},
    {ActorType::Overlord, "Overlord"}, {ActorType::Barracks, "Barracks"},
    {ActorType::Box, "Box"},
}};
}  // namespace

std::string ActorTypeName(ActorType type) {
    for (const auto& [t, name] : kNames) {
        if (t == type) return name;
    }
    // A value of 7 comes out as "7", which ActorTypeFromName does not turn back.
    return std::to_string(static_cast<int>(type));
}

// The match is exact, case included: "forcemage" finds nothing.
std::optional<ActorType> ActorTypeFromName(const std::string& name) {
    for (const auto& [t, n] : kNames) {
        if (name == n) return t;
    }
    return std::nullopt;
}

bool IsDefinedActorType(int value) {
    for (const auto& [t, name] : kNames) {
        if (static_cast<int>(t) == value) return true;
    }
    return false;
}
