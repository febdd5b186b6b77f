#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;

// Some of the engine's components, always in the order they were made, so that a frame loop
// over them calls them in the order a loop over every component would.
class ComponentQueue {
  public:
    // `sequence` is the component's place in creation order. A loop walking the queue by
    // index while entries are inserted must skip those at or below the sequence it last
    // visited: they went in behind it.
    void Insert(std::uint64_t sequence, Component& component);

    std::size_t size() const { return entries_.size(); }
    // Empty once the component has been destroyed.
    Component* at(std::size_t i) const { return entries_[i].component.get(); }
    std::uint64_t sequenceAt(std::size_t i) const { return entries_[i].sequence; }

    // Drops the destroyed components and those `drop` names.
    template <class Drop>
    void DropIf(Drop&& drop) {
        std::erase_if(entries_, [&](const Entry& e) {
            Component* c = e.component.get();
            return !c || drop(*c);
        });
    }

  private:
    struct Entry {
        std::uint64_t sequence;
        Ref<Component> component;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
