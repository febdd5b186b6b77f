#pragma once

#include <string>
#include <vector>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "engine/Object.h"

class KorrinCell;

// A unit the player moves and then strikes with. Where it may go, what it aims at and what its
// blow does are its kind's own rules.
class PlayerUnit : public Actor, public Attacker {
  public:
    // How many steps it walks round what stands in its way; 0 for kinds that choose their own
    // moves.
    const int moveSpeed;
    // The cells the blow strikes together, gathered as it lands; kinds that strike cell by
    // cell leave it empty.
    std::vector<engine::Ref<KorrinCell>> cellsToAttack;

    Attacker* AsAttacker() override { return this; }
    std::vector<BoardPoint> GetMoves() override;
    // Every kind lights its targets the same way; a unit with none ends its action at once.
    void Attack() override;
    // Most kinds light their targets red; a purple kind's targets light purple.
    bool IsPurple() override { return false; }

  protected:
    PlayerUnit(ActorType kind, std::string spriteName, int steps);
};
