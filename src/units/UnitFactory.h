#pragma once

#include "support/ActorType.h"

class Actor;
class KorrinCell;

// Makes the actor of a kind on a cell; none for a kind the game cannot make.
class UnitFactory {
  public:
    static Actor* Create(ActorType type, KorrinCell& cell);
};
