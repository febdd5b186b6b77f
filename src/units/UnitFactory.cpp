/*
 * Builds a table at compile time, one entry per unit class, and RegisterAll copies it into the
 * ActorFactory. Each entry is derived from its class alone, and a bad or repeated kind stops the
 * build. A new class needs its include and a place in kEntries to be registered here.
 */
#include "units/UnitFactory.h"

#include <array>

#include "board/ActorFactory.h"
#include "board/KorrinCell.h"
#include "units/Archer.h"
#include "units/Barbarian.h"
#include "units/Barracks.h"
#include "units/Beholder.h"
#include "units/Box.h"
#include "units/Cavalry.h"
#include "units/Cube.h"
#include "units/Dwarf.h"
#include "units/ForceMage.h"
#include "units/Ghost.h"
#include "units/Goo.h"
#include "units/Imp.h"
#include "units/Lancer.h"
#include "units/Mage.h"
#include "units/Ninja.h"
#include "units/Orc.h"
#include "units/Overlord.h"
#include "units/Paladin.h"
#include "units/Reaper.h"
#include "units/Warrior.h"
#include "units/Weaver.h"
#include "units/Wizard.h"

namespace {
struct Entry {
    ActorType kind;
    ActorFactory::Maker make;
    ActorFactory::StartOffsets startOffsets;
};

// One instantiation per class gives makers of the same plain signature, so they can sit side by
// side in the table.
template <class T>
Actor* Make(KorrinCell& cell) {
    return cell.AddNewUnit<T>();
}

// The key comes from the class itself, so no kind can be filed under another's number.
template <class T>
constexpr Entry Of() {
    // Kind 0 and anything from kindLimit upwards are refused.
    static_assert(static_cast<int>(T::kind) > 0 &&
                  static_cast<int>(T::kind) < ActorFactory::kindLimit);
    ActorFactory::StartOffsets offsets = nullptr;
    // A class opts in simply by having a static StartOffsets; for the others the pointer stays
    // null.
    if constexpr (requires { T::StartOffsets(); }) offsets = &T::StartOffsets;
    return {T::kind, &Make<T>, offsets};
}

constexpr std::array kEntries = {
    Of<Warrior>(),   Of<Cavalry>(), Of<Mage>(),      Of<Wizard>(), Of<Paladin>(),   // Light units
    Of<Orc>(),       Of<Imp>(),     Of<Archer>(),    Of<Goo>(),    Of<Dwarf>(),     // Light enemies
    Of<Barbarian>(), Of<Weaver>(),  Of<ForceMage>(), Of<Lancer>(), Of<Reaper>(),    // Dark units
    Of<Ninja>(),     Of<Ghost>(),   Of<Beholder>(),  Of<Cube>(),   Of<Overlord>(),  // Dark enemies
    Of<Barracks>(),  Of<Box>(),                                                     // board objects
};

constexpr bool KindsDistinct() {
    for (size_t i = 0; i < kEntries.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an entry with itself.
        for (size_t j = i + 1; j < kEntries.size(); ++j) {
            if (kEntries[i].kind == kEntries[j].kind) return false;
        }
    }
    return true;
}
static_assert(KindsDistinct(), "two classes carry the same kind");
}  // namespace

void UnitFactory::RegisterAll() {
    for (const Entry& e : kEntries)
        ActorFactory::Register(e.kind, e.make, e.startOffsets);
}
