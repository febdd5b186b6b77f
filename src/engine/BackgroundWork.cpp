/*
 * Repeats a job's slice until it reports nothing left or a stop is asked for, driven by Pump in
 * the browser and by a thread elsewhere.
 */
#include "engine/BackgroundWork.h"

namespace engine {

#ifdef __EMSCRIPTEN__

BackgroundWork::BackgroundWork(Slice slice) : slice_(std::move(slice)) {}

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::RequestStop() {
    *stop_ = true;
}

void BackgroundWork::Pump() {
    if (done_) return;
    // A stop already asked for skips the slice; the second look catches one raised during it.
    done_ = *stop_ || !slice_(StopToken(stop_)) || *stop_;
}

bool BackgroundWork::done() const {
    return done_;
}

#else

BackgroundWork::BackgroundWork(Slice slice) : slice_(std::move(slice)) {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested() && slice_(stop)) {
        }
        // Pairs with the acquire in done(), so whoever sees true also sees the slices' writes.
        done_.store(true, std::memory_order_release);
    });
}

// The jthread asks for the stop and joins on its own.
BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::RequestStop() {
    thread_.request_stop();
}

void BackgroundWork::Pump() {}

bool BackgroundWork::done() const {
    return done_.load(std::memory_order_acquire);
}

#endif

}  // namespace engine
