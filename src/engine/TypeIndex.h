#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

// The components of each queried type, so that "every T" costs what it returns.
//
// C++ cannot list a class's bases, so a component cannot be filed under all its types when
// it is added. Instead a type gets its list the first time someone asks for it: one full
// pass with dynamic_cast fills it, and from then on each added component is tested against
// every list made so far (a handful of types in a whole match). A list therefore holds
// exactly what a dynamic_cast scan would find, interfaces and cross casts included.
//
// A list keeps the order of a scan over the engine's objects: oldest object first, and each
// object's components in the order they were added. Entries are sorted by their owner's
// serial; a component is always added last on its object, so it goes after every entry of
// an owner no newer than its own. A destroyed component's entry reads empty and is skipped
// until Compact drops it. Nothing is keyed on an address: a type's slot is a number handed
// out on first use, and only looks its list up.
class TypeIndex {
  public:
    // Files a component just added to the object whose serial is `ownerSerial`.
    void Add(Component& component, std::uint64_t ownerSerial);

    // Every listed T whose component passes `keep`, in scan order. The first time T is
    // asked for, fill(add) must call add(component, ownerSerial) for every component in scan
    // order.
    template <class T, class Fill, class Keep>
    std::vector<T*> Collect(Fill&& fill, Keep&& keep) {
        const List& list = ListFor(Slot<T>(), &CastTo<T>, fill);
        std::vector<T*> out;
        out.reserve(list.entries.size());
        for (const Entry& e : list.entries) {
            const Component* c = e.component.get();
            if (c && keep(*c)) out.push_back(static_cast<T*>(e.as));
        }
        return out;
    }

    // The first listed T, in scan order, whose component passes `keep` and which `pick`
    // takes; none when there is none. Fills the list as Collect does.
    template <class T, class Fill, class Keep, class Pick>
    T* First(Fill&& fill, Keep&& keep, Pick&& pick) {
        const List& list = ListFor(Slot<T>(), &CastTo<T>, fill);
        for (const Entry& e : list.entries) {
            const Component* c = e.component.get();
            if (!c || !keep(*c)) continue;
            T* t = static_cast<T*>(e.as);
            if (pick(*t)) return t;
        }
        return nullptr;
    }

    // A component has been destroyed: the next Compact has work.
    void Removed() { removed_ = true; }
    // Drops the entries of destroyed components.
    void Compact();

  private:
    struct Entry {
        Ref<Component> component;
        void* as;  // the component as the list's type, from dynamic_cast
        std::uint64_t ownerSerial;
    };
    using Cast = void* (*)(Component*);
    struct List {
        Cast cast;
        std::vector<Entry> entries;
    };

    template <class T>
    static void* CastTo(Component* c) {
        return static_cast<void*>(dynamic_cast<T*>(c));
    }

    template <class T>
    static std::size_t Slot() {
        static const std::size_t slot = nextSlot_++;
        return slot;
    }

    template <class Fill>
    const List& ListFor(std::size_t slot, Cast cast, Fill& fill) {
        if (slot < bySlot_.size() && bySlot_[slot]) return *bySlot_[slot];
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
        bySlot_[slot] = std::make_unique<List>(List{cast, {}});
        List& made = *bySlot_[slot];
        fill([&](Component& c, std::uint64_t ownerSerial) { Insert(made, c, ownerSerial); });
        made_.push_back(&made);
        return made;
    }

    static void Insert(List& list, Component& component, std::uint64_t ownerSerial);

    static inline std::atomic<std::size_t> nextSlot_ = 0;
    std::vector<std::unique_ptr<List>> bySlot_;
    std::vector<List*> made_;
    bool removed_ = false;
};

}  // namespace engine
