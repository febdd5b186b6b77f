#pragma once

#include <string>

#include "engine/Math.h"

// Shared colours, most of them with a Light World and a Dark World value picked for the world
// being played, and the timing constants.
class Constants {
  public:
    using Color = engine::Color;

    static Color korrinBlue();
    static Color korrinGreen();
    static Color korrinYellow();
    static Color korrinRed();
    static Color korrinPurple();
    static Color playerColor();
    static Color exhaustedPlayerColor();
    static Color textColor();

    static const Color korrinGrey;
    static const Color korrinBrown;
    static const Color korrinImp;
    static const Color korrinCoral;
    static const Color korrinLightBlue;
    static const engine::Vec3 FAR_POS;

    static constexpr float ENEMY_MOVE_TIME = 0.3f;
    static constexpr float SLOW_DOWN_AMOUNT = 0.25f;
    static constexpr float SLOW_DOWN_DURATION = 2.0f;
    static const std::string VERSION_NUMBER;
};
