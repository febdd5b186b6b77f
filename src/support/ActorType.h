#pragma once

#include <optional>
#include <string>

// The kind numbers. The enemy phase orders moves by them, highest first.
enum class ActorType {
    None = 0,
    Warrior = 1,
    Cavalry = 2,
    Mage = 3,
    Wizard = 4,
    Paladin = 5,
    Orc = 10,
    Imp = 11,
    Archer = 12,
    Goo = 13,
    Dwarf = 14,
    Barbarian = 50,
    Weaver = 51,
    ForceMage = 52,
    Lancer = 53,
    Reaper = 54,
    Ninja = 60,
    Ghost = 61,
    Beholder = 62,
    Cube = 63,
    Overlord = 64,
    Barracks = 100,
    Box = 101,
};

// "Warrior" for Warrior; the number in decimal for a value with no name.
std::string ActorTypeName(ActorType type);
std::optional<ActorType> ActorTypeFromName(const std::string& name);
bool IsDefinedActorType(int value);
