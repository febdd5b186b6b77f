#include "screens/HelpContent.h"

#include "board/Constants.h"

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
         "A prison holding one of your torvane. Destroy it to free a new unit on its square.",
         true},
        {ActorType::Orc, "orc-head",
         "Steps one square up, down, left or right, cutting down any of your torvane it reaches.",
         true},
        {ActorType::Imp, "imp-laugh",
         "Hops diagonally, 1 square or 2 if the first is empty, killing any unit where it lands.",
         true},
        {ActorType::Archer, "bowman",
         "Shoots the nearest unit in a straight line; enemies block its arrows. With no shot, it "
         "steps to an empty side square.",
         true},
        {ActorType::Goo, "gooey-daemon",
         "Creeps and attacks like an orc. It turns purple, then on its next move splits into up "
         "to two more goos.",
         true},
        {ActorType::Dwarf, "dwarf-face",
         "Moves one square any way, attacking units beside it. Shields the enemies next to it, "
         "but never other dwarves.",
         true},
        {ActorType::Box, "wooden-crate",
         "A crate that explodes when destroyed, striking all eight squares around it. Weavers and "
         "lancers are spared.",
         true},
    };
    return entries;
}

const std::vector<HelpContent::Entry>& HelpContent::DarkWorld() {
    // The Dark World's kinds (Barbarian to Reaper, Ninja to Overlord) take their places here,
    // in the same layout: units and their objects first, then the enemies.
    static const std::vector<Entry> entries = {};
    return entries;
}

const std::vector<HelpContent::Entry>& HelpContent::ForWorld(bool darkWorld) {
    return darkWorld ? DarkWorld() : LightWorld();
}

const HelpContent::Entry* HelpContent::Find(ActorType type) {
    for (const auto* list : {&LightWorld(), &DarkWorld()}) {
        for (const Entry& entry : *list) {
            if (entry.type == type) return &entry;
        }
    }
    return nullptr;
}

engine::Color HelpContent::Tint(const Entry& entry) {
    switch (entry.type) {
        case ActorType::Orc:
            return Constants::korrinGreen();
        case ActorType::Imp:
            return Constants::korrinImp;
        case ActorType::Archer:
            return Constants::korrinYellow();
        case ActorType::Goo:
            return Constants::korrinGrey;
        case ActorType::Dwarf:
        case ActorType::Box:
            return Constants::korrinBrown;
        case ActorType::Barracks:
            // White on the board's cells; the overlay's pale page needs it dark.
            return {0.15f, 0.15f, 0.15f, 1};
        default:
            return entry.isEnemy ? engine::Color::White() : Constants::playerColor();
    }
}
