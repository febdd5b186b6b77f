/*
 * Lists the kinds of match under fixed numbers, with their names.
 */
#pragma once

#include <string>

enum class GameMode { Ranked = 0, Practice = 1, Placement = 2, Endless = 3, Level = 4 };

std::string GameModeName(GameMode mode);
