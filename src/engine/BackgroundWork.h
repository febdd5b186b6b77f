#pragma once

#include <functional>
#include <memory>

#ifndef __EMSCRIPTEN__
#include <atomic>
#include <thread>
#endif

#include "engine/StopToken.h"

namespace engine {

// One job that must not hold up the frames, done in slices: each call of the job does a
// slice and says whether more remain. Natively the slices run back to back on a thread of
// their own; in the browser, which has no threads to spare, one slice runs at each Pump,
// which the host calls between frames.
class BackgroundWork {
  public:
    // Returns true while more remains to be done.
    using Slice = std::function<bool(const StopToken&)>;

    explicit BackgroundWork(Slice slice);
    // Asks the job to stop and waits for the slice under way.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void RequestStop();
    // Runs the next slice where there is no thread for it; natively nothing.
    void Pump();
    // The last slice has run, or the job stopped.
    bool done() const;

  private:
    Slice slice_;
#ifdef __EMSCRIPTEN__
    std::shared_ptr<bool> stop_ = std::make_shared<bool>(false);
    bool done_ = false;
#else
    std::atomic<bool> done_{false};
    std::jthread thread_;
#endif
};

}  // namespace engine
