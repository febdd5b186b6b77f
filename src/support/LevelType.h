/*
 * Marks the level numbers at which each group of levels ends.
 */
#pragma once

enum class LevelType { None = 0, FirstLevel = 1, LastLightLevel = 13, LastDarkLevel = 24 };
