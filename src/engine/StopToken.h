#pragma once

#include <memory>

#ifndef __EMSCRIPTEN__
#include <stop_token>
#endif

namespace engine {

class BackgroundWork;

#ifdef __EMSCRIPTEN__
// The browser gives the page a single thread, so a stop can only be asked between slices.
class StopToken {
  public:
    StopToken() = default;
    bool stop_requested() const noexcept { return flag_ && *flag_; }

  private:
    friend class BackgroundWork;
    explicit StopToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const bool> flag_;
};
#else
using StopToken = std::stop_token;
#endif

}  // namespace engine
