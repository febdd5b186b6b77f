#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added.
template <class... Args>
class Event {
  public:
    void AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const {
        // A copy, so a listener may add or remove listeners while the event runs.
        auto listeners = listeners_;
        for (const auto& l : listeners)
            l(args...);
    }
    bool empty() const { return listeners_.empty(); }

  private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
