#include "board/ActorFactory.h"

#include <array>

#include "support/Debug.h"

namespace {
// Filled by explicit calls rather than static initialisers: a static library drops the
// objects nothing refers to, and their initialisers with them.
std::array<ActorFactory::Maker, ActorFactory::kindLimit> makers{};

bool InTable(ActorType kind) {
    const int n = static_cast<int>(kind);
    return n >= 0 && n < ActorFactory::kindLimit;
}
}  // namespace

void ActorFactory::Register(ActorType kind, Maker make) {
    if (!InTable(kind)) {
        Debug::LogError("Actortype {0} is beyond the actor factory", static_cast<int>(kind));
        return;
    }
    makers[static_cast<size_t>(kind)] = make;
}

Actor* ActorFactory::Create(ActorType kind, KorrinCell& cell) {
    if (!InTable(kind)) return nullptr;
    const Maker make = makers[static_cast<size_t>(kind)];
    return make ? make(cell) : nullptr;
}
