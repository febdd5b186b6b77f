#pragma once

#include <vector>

#include "board/BoardPoint.h"
#include "support/ActorType.h"

class Actor;
class KorrinCell;

// Makes the actor of a kind on a cell. The board only knows the kinds by number; the folders
// above it register a maker for each kind they define before a board is built.
class ActorFactory {
  public:
    using Maker = Actor* (*)(KorrinCell&);
    // Where a kind would rather start a floor, as offsets from the cell chosen for it.
    using StartOffsets = std::vector<BoardPoint> (*)();

    // One past the highest kind number a maker can be registered for.
    static constexpr int kindLimit = 128;

    ActorFactory() = delete;

    // Replaces any maker the kind had; a kind outside the table is logged and left out.
    static void Register(ActorType kind, Maker make, StartOffsets offsets = nullptr);
    // None for a kind with no maker.
    static Actor* Create(ActorType kind, KorrinCell& cell);
    // Empty for a kind that starts on the cell chosen for it.
    static std::vector<BoardPoint> PreferredStartOffsets(ActorType kind);
};
