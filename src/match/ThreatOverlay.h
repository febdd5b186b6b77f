#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/BoardPoint.h"
#include "engine/Component.h"
#include "engine/Object.h"

class Enemy;
class FrameMark;
class KorrinCell;

// Every enemy's threat drawn on the board through the player's turn, above the units, with a
// danger mark on each player unit that stands in it. While the player holds on an enemy, only
// that enemy's threat shows, brighter. It is drawing only: it reads the board, never changes it.
class ThreatOverlay : public engine::Component {
  public:
    // The cells threatened by the enemies that act in the coming phase, in the board's point
    // order; an enemy that arrived this turn waits a phase and threatens nothing yet.
    static std::vector<BoardPoint> ThreatenedPoints(Board& board);
    // The enemy whose threat the board's hold preview shows, or none.
    static Enemy* HeldEnemy(const Board& board);

    // What is drawn now: the threatened cells, those of them holding a player unit, and
    // whether they are one held enemy's.
    const std::vector<BoardPoint>& shownPoints() const { return shown_; }
    const std::vector<BoardPoint>& endangeredPoints() const { return endangered_; }
    bool showsHeldEnemy() const { return held_; }

    void Start() override;
    void Update() override;

  private:
    static constexpr size_t kCells = Board::width * Board::height;
    // One bit a cell, by the cell's index; a frame of the player's turn compares two of them.
    using CellSet = std::uint64_t;

    static CellSet ThreatsOf(Board& board, Enemy& enemy);
    static CellSet Threats(Board& board);
    // Changes whenever anything a threat depends on may have: who stands where, and their
    // flags. Built from serials, never addresses.
    static std::uint64_t Layout(const Board& board);
    bool PlayersTurn() const;
    void Show(Board& board, CellSet threatened, bool held);
    FrameMark* FrameOn(KorrinCell& cell);
    engine::GameObject* DangerOn(KorrinCell& cell);

    bool alwaysOn_ = true;
    // The threats worked out for the layout last seen, so a still board costs one pass over
    // its cells a frame rather than every enemy's reach.
    std::uint64_t layout_ = 0;
    bool layoutKnown_ = false;
    CellSet layoutThreats_ = 0;
    CellSet shownSet_ = 0;
    CellSet endangeredSet_ = 0;
    std::vector<BoardPoint> shown_;
    std::vector<BoardPoint> endangered_;
    bool held_ = false;
    // Made the first time their cell is marked; they sit on the cell and fly in with it.
    std::array<engine::Ref<FrameMark>, kCells> frames_;
    std::array<engine::Ref<engine::GameObject>, kCells> dangers_;
};
