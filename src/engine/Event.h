#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of an event, so it can be removed again; 0 is none.
using ListenerId = std::uint64_t;

// A list of listeners called in the order they were added.
template <class... Args>
class Event {
  public:
    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        // A copy, so a listener may add or remove listeners while the event runs.
        auto listeners = listeners_;
        for (const auto& entry : listeners)
            entry.second(args...);
    }
    bool empty() const { return listeners_.empty(); }

  private:
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
