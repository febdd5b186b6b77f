/*
 * Holds the help texts as two fixed lists, one per world, and answers lookups in them. Each list
 * is built on the first call that needs it and then stays put, so the references and pointers
 * handed out remain good for the rest of the run. An entry carries its colour as a function rather
 * than a value, and Tint() calls that function each time a picture needs it. The small tint
 * functions here serve entries whose colour is a plain constant or has to be worked out.
 */
#include "screens/HelpContent.h"

#include "board/Constants.h"
#include "support/Helpers.h"

namespace {
// The colours the kinds wear on the board, for their pictures in the help.
engine::Color ImpTint() {
    // An entry's tint must be a function, and this constant is a value, so it needs a wrapper.
    // korrinGreen and korrinYellow are functions already and go into the lists directly.
    return Constants::korrinImp;
}
engine::Color GooTint() {
    return Constants::korrinGrey;
}
engine::Color BrownTint() {
    return Constants::korrinBrown;
}
engine::Color NinjaTint() {
    return Helpers::Color255(90, 135, 135, 255);
}
engine::Color GhostTint() {
    return engine::Color{1, 0, 1, 1} * 0.5f;
}
engine::Color BeholderTint() {
    return Helpers::Color255(158, 81, 18, 255);
}
engine::Color CubeTint() {
    // The green is asked for on each call, so a change in what korrinGreen() returns shows here
    // too; a stored colour would keep the first one.
    return Constants::korrinGreen() * 1.5f;
}
engine::Color OverlordTint() {
    return Helpers::Color255(159, 63, 63, 255);
}
// White on the board's cells; the overlay's pale page needs it dark.
engine::Color BarracksTint() {
    return {0.15f, 0.15f, 0.15f, 1};
}
}  // namespace

// Units of the band come first and carry no tint; the pieces marked isEnemy follow, each with its
// own. The Barracks counts as an enemy here although it holds a friendly unit. A description is
// several adjacent literals joined into one string, so the space at the end of each broken-off
// part has to stay or two words run together.
const std::vector<HelpContent::Entry>& HelpContent::LightWorld() {
    static const std::vector<Entry> entries = {
        {ActorType::Warrior, "battle-axe",
         "Moves up to 2 squares, then swings at a side square, sweeping the squares on either "
         "side of the blow.",
         false},
        {ActorType::Cavalry, "thorned-arrow",
         "Leaps 2 squares straight or 1 diagonally, crushing what it lands on. Its lance hits a "
         "neighbour and the square beyond.",
         false},
        {ActorType::Mage, "orb-wand",
         "Still or after 1 step, blasts an X of squares 3 away. After 2 steps it can only staff "
         "a neighbour.",
         false},
        {ActorType::Wizard, "crystal-wand",
         "Moves up to 2, then swaps a nearby square with its mirror across the board. Swapping "
         "two enemies destroys both.",
         false},
        {ActorType::Paladin, "flat-hammer",
         "Moves up to 3 squares and smites a neighbour. Its blessing readies exhausted allies "
         "beside it, but never wizards.",
         false},
        {ActorType::Barracks, "prisoner",
         "A prison holding one of your torvane. Destroy it to free a new unit on its square.", true,
         BarracksTint},
        {ActorType::Orc, "orc-head",
         "Steps one square up, down, left or right, cutting down any of your torvane it reaches.",
         true, Constants::korrinGreen},
        {ActorType::Imp, "imp-laugh",
         "Hops diagonally, 1 square or 2 if the first is empty, killing any unit where it lands.",
         true, ImpTint},
        {ActorType::Archer, "bowman",
         "Shoots the nearest unit in a straight line; enemies block its arrows. With no shot, it "
         "steps to an empty side square.",
         true, Constants::korrinYellow},
        {ActorType::Goo, "gooey-daemon",
         "Creeps and attacks like an orc. It turns purple, then on its next move splits into up "
         "to two more goos.",
         true, GooTint},
        {ActorType::Dwarf, "dwarf-face",
         "Moves one square any way, attacking units beside it. Shields the enemies next to it, "
         "but never other dwarves.",
         true, BrownTint},
        {ActorType::Box, "wooden-crate",
         "A crate that explodes when destroyed, striking all eight squares around it. Weavers and "
         "lancers are spared.",
         true, BrownTint},
    };
    return entries;
}

// Follows the same order as the Light World list. Box stands in both lists with the same sprite
// and tint but another text: here it is the Weaver's totem, there a crate. To show the right text
// for it, go through ForWorld() and not Find().
const std::vector<HelpContent::Entry>& HelpContent::DarkWorld() {
    static const std::vector<Entry> entries = {
        {ActorType::Barbarian, "bolas",
         "Steps 1 square any way or leaps 2 straight, even over an edge. Its bolas sweeps all 4 "
         "sides or all 4 corners.",
         false},
        {ActorType::Weaver, "fairy-wand",
         "Moves up to 2 and strikes a neighbour, even over an edge, leaving a totem. A struck "
         "totem blasts all but him.",
         false},
        {ActorType::ForceMage, "lunar-wand",
         "Moves up to 2, then throws all around a nearby square one back, crushing what they hit. "
         "Allies thrown are refreshed.",
         false},
        {ActorType::Lancer, "chained-arrow-heads",
         "Moves up to 2, then charges 3 squares, even over an edge, crushing all in its path. Then "
         "it stabs an enemy beside it.",
         false},
        {ActorType::Reaper, "sickle",
         "Moves up to 3 and swings at a side square, felling two unlucky enemies in the line of "
         "five across the blow.",
         false},
        {ActorType::Box, "wooden-crate",
         "The Weaver's totem. When destroyed it explodes, striking the eight squares around it, "
         "but never weavers or lancers.",
         true, BrownTint},
        {ActorType::Ninja, "cloak-dagger",
         "Steps one square up, down, left or right, even over an edge, cutting down any of your "
         "torvane it reaches.",
         true, NinjaTint},
        {ActorType::Ghost, "ghost",
         "Hunts the nearest of your torvane until it falls, gliding 2 squares a turn over your "
         "units and killing the one it lands on.",
         true, GhostTint},
        {ActorType::Beholder, "behold",
         "Fires along its row and column before anything moves, killing your torvane and setting "
         "off totems. Then it drifts.",
         true, BeholderTint},
        {ActorType::Cube, "ice-cube",
         "Steps one square up, down, left or right, killing any unit it reaches. Destroyed, it "
         "splits into up to two cubes.",
         true, CubeTint},
        {ActorType::Overlord, "overlord-helm",
         "Moves one square any way, attacking units beside it. When it does not attack, it makes "
         "an enemy beside it a captain.",
         true, OverlordTint},
    };
    return entries;
}

const std::vector<HelpContent::Entry>& HelpContent::ForWorld(bool darkWorld) {
    return darkWorld ? DarkWorld() : LightWorld();
}

// Looks through the lists one entry at a time and stops at the first match. The Light World goes
// first, so Find(ActorType::Box) gives the crate's text and never the totem's. Ninja is missing
// from the first list and is found in the second. A kind in neither, such as None, gives nullptr,
// which callers must check.
const HelpContent::Entry* HelpContent::Find(ActorType type) {
    // Pointers to the lists are looped over, not copies: the address returned below would
    // otherwise point into a vector that dies with the loop.
    for (const auto* list : {&LightWorld(), &DarkWorld()}) {
        for (const Entry& entry : *list) {
            if (entry.type == type) return &entry;
        }
    }
    return nullptr;
}

// An entry's own tint wins over isEnemy. Orc yields korrinGreen(), while Warrior has no tint and
// is no enemy, so it yields the player's colour.
engine::Color HelpContent::Tint(const Entry& entry) {
    if (entry.tint) return entry.tint();
    // White is the fallback for an enemy entry added without a tint; those in the two lists each
    // bring one.
    return entry.isEnemy ? engine::Color::White() : Constants::playerColor();
}
