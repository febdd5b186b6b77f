#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/BoardPoint.h"
#include "engine/Engine.h"
#include "support/ActorType.h"

// What a player sees of a match at a moment when the game waits for input: the board, the
// cells the enemies threaten, the lit moves and targets, the band, the turns and the popup.
struct BotView {
    static constexpr int SIDE = 8;

    struct Cell {
        ActorType kind = ActorType::None;
        bool enemy = false;
        bool player = false;
        bool captain = false;
        bool shielded = false;
        bool exhausted = false;
        bool operator==(const Cell&) const = default;
    };

    // A lit target and the cells striking it would hit, as the preview shows them.
    struct Target {
        BoardPoint point;
        std::vector<BoardPoint> damaged;
    };

    // The cells one enemy threatens, as hovering over it shows them in red.
    struct Threat {
        BoardPoint enemy;
        std::vector<BoardPoint> cells;
    };

    std::array<std::array<Cell, SIDE>, SIDE> cells{};
    std::array<std::array<bool, SIDE>, SIDE> threatened{};
    std::vector<Threat> threats;
    std::vector<BoardPoint> moves;
    std::vector<Target> targets;
    // A unit has moved and must now pick one of `targets`.
    bool attacking = false;
    // The unit whose moves are lit, if any.
    std::optional<BoardPoint> selected;
    bool canTakeBack = false;
    std::vector<ActorType> inventory;
    int turnsLeft = 0;
    int floor = 0;
    int popupButtons = 0;
    // The popup asks whether to strike an ally.
    bool allyQuestion = false;

    static BotView Read(engine::Engine& engine);

    // The band's kinds of both worlds.
    static bool IsPlayerKind(ActorType kind);
    static bool OnBoard(BoardPoint p) { return p.x >= 0 && p.y >= 0 && p.x < SIDE && p.y < SIDE; }
    const Cell& At(BoardPoint p) const { return cells[p.y][p.x]; }
    bool Threatened(BoardPoint p) const { return OnBoard(p) && threatened[p.y][p.x]; }
    // Threatened by an enemy that does not stand on one of `felled`.
    bool ThreatenedWithout(BoardPoint p, const std::vector<BoardPoint>& felled) const;
    // The ready units of the band, board order.
    std::vector<BoardPoint> ReadyUnits() const;
};
