/*
 * Turns a statistic into the text its count is stored under, so changing a string here orphans
 * saved counts.
 */
#include "progress/StatType.h"

std::string StatTypeName(StatType stat) {
    switch (stat) {
        case StatType::EnemyKilled:
            return "EnemyKilled";
        case StatType::FloorCleared:
            return "FloorCleared";
        case StatType::TurnDone:
            return "TurnDone";
        case StatType::None:
            break;
    }
    return "None";
}
