#include "engine/TypeIndex.h"

#include <algorithm>

namespace engine {

void TypeIndex::Add(Component& component, std::uint64_t ownerSerial) {
    for (List* list : made_)
        Insert(*list, component, ownerSerial);
}

void TypeIndex::Insert(List& list, Component& component, std::uint64_t ownerSerial) {
    void* as = list.cast(&component);
    if (!as) return;
    auto& entries = list.entries;
    // Most components land on the newest object, at the end.
    auto at = entries.end();
    if (!entries.empty() && entries.back().ownerSerial > ownerSerial) {
        at = std::upper_bound(
            entries.begin(), entries.end(), ownerSerial,
            [](std::uint64_t serial, const Entry& e) { return serial < e.ownerSerial; });
    }
    entries.insert(at, Entry{Ref<Component>(&component), as, ownerSerial});
}

void TypeIndex::Compact() {
    if (!removed_) return;
    removed_ = false;
    for (List* list : made_)
        std::erase_if(list->entries, [](const Entry& e) { return !e.component; });
}

}  // namespace engine
