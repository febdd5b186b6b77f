#pragma once

#include <vector>

#include "support/ActorType.h"

class Actor;
class KorrinCell;

// Goos and Cubes split: new actors of a kind on random free orthogonal neighbours.
class Split {
  public:
    // Up to `count` new actors, each growing into view; fewer where fewer cells are free.
    static std::vector<Actor*> Into(const KorrinCell& origin, ActorType kind, int count);
};
