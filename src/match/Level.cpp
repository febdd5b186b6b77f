/*
 * Reads one square of a layout, where y 0 is the last row and squares outside read '_'.
 */
#include "match/Level.h"

char Level::CharacterAt(int x, int y) const {
    if (x < 0 || y < 0 || y >= static_cast<int>(layout.size())) return '_';
    const std::string& row = layout[static_cast<size_t>(layout.size() - 1 - y)];
    if (x >= static_cast<int>(row.size())) return '_';
    return row[static_cast<size_t>(x)];
}
