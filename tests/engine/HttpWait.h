#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls `ready` until it holds, for at most `bound` (a safety net, not a measurement):
// whether it came to hold.
inline bool PollUntil(const std::function<bool()>& ready,
                      std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
