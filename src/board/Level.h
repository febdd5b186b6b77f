#pragma once

#include <array>
#include <string>

#include "support/ActorType.h"

// One tutorial level: a fixed board with its help text, captains and turn budget.
struct Level {
    // One string per row, the top row (y = 7) first; character x of a row is column x.
    std::array<std::string, 8> layout;
    bool darkWorld = false;
    std::string levelText;
    int numCaptains = 3;
    int startingTurns = 10;
    std::string levelName;

    // The layout character on the cell (x, y), y growing upward; '_' off the layout.
    char CharacterAt(int x, int y) const;

    // None for '_' and for any character that is no layout code.
    static ActorType KindForCharacter(char code);
    // '_' for None, '?' for a kind without a layout code.
    static char CharacterForKind(ActorType kind);
};
