#include "engine/ComponentQueue.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

void ComponentQueue::Insert(std::uint64_t sequence, Component& component) {
    // Nearly always the newest component, so the search usually ends at the back.
    auto at = entries_.end();
    if (!entries_.empty() && entries_.back().sequence > sequence) {
        at = std::lower_bound(entries_.begin(), entries_.end(), sequence,
                              [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
    }
    entries_.insert(at, Entry{sequence, Ref<Component>(&component)});
}

}  // namespace engine
