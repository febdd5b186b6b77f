#pragma once

#include "board/BoardPoint.h"

// What a bot may do: only what a player's pointer does on the match screen.
struct BotAction {
    enum class Kind { ClickCell, TakeBack, PressPopupButton };

    Kind kind = Kind::ClickCell;
    BoardPoint cell{0, 0};
    // 1 or 2, for a popup button.
    int button = 1;

    static BotAction Click(BoardPoint p) { return {Kind::ClickCell, p, 1}; }
    // The right button's take-back of a move not yet struck from.
    static BotAction TakeBack(BoardPoint p) { return {Kind::TakeBack, p, 1}; }
    static BotAction Press(int index) { return {Kind::PressPopupButton, {0, 0}, index}; }
};
