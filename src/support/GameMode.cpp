/*
 * Gives each mode a fixed English name; a number outside the enum, possible through a cast, reads
 * as "Ranked".
 */
#include "support/GameMode.h"

std::string GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Ranked:
            return "Ranked";
        case GameMode::Practice:
            return "Practice";
        case GameMode::Placement:
            return "Placement";
        case GameMode::Endless:
            return "Endless";
        case GameMode::Level:
            return "Level";
    }
    return "Ranked";
}
