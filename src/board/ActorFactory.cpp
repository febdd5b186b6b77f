/*
 * Maps each kind of actor to the function that makes it and, optionally, to one that lists its
 * preferred start offsets. Both tables are indexed by the kind's number, and Register has to run
 * for a kind before the lookups can find it.
 */
#include "board/ActorFactory.h"

#include <array>

#include "support/Debug.h"

namespace {
// Filled by explicit calls rather than static initialisers: a static library drops the
// objects nothing refers to, and their initialisers with them.
std::array<ActorFactory::Maker, ActorFactory::kindLimit> makers{};
std::array<ActorFactory::StartOffsets, ActorFactory::kindLimit> startOffsets{};

// Guards the array indexing: valid numbers run from 0 to kindLimit - 1.
bool InTable(ActorType kind) {
    const int n = static_cast<int>(kind);
    return n >= 0 && n < ActorFactory::kindLimit;
}
}  // namespace

void ActorFactory::Register(ActorType kind, Maker make, StartOffsets offsets) {
    if (!InTable(kind)) {
        Debug::LogError("Actortype {0} is beyond the actor factory", static_cast<int>(kind));
        return;
    }
    // Registering a kind again replaces both of its entries.
    makers[static_cast<size_t>(kind)] = make;
    startOffsets[static_cast<size_t>(kind)] = offsets;
}

// Gives null both for a kind outside the table and for one nobody registered, so callers must
// check the result.
Actor* ActorFactory::Create(ActorType kind, KorrinCell& cell) {
    if (!InTable(kind)) return nullptr;
    const Maker make = makers[static_cast<size_t>(kind)];
    return make ? make(cell) : nullptr;
}

std::vector<BoardPoint> ActorFactory::PreferredStartOffsets(ActorType kind) {
    if (!InTable(kind)) return {};
    const StartOffsets offsets = startOffsets[static_cast<size_t>(kind)];
    return offsets ? offsets() : std::vector<BoardPoint>{};
}
