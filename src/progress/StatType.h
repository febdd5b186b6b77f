#pragma once

#include <string>

// Each value's name is its storage key.
enum class StatType { None = 0, EnemyKilled = 1, FloorCleared = 2, TurnDone = 3 };

std::string StatTypeName(StatType stat);
