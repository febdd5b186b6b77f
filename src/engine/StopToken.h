#pragma once

#ifndef __EMSCRIPTEN__
#include <stop_token>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// The page has one thread and runs each job to its end on it, so nothing ever asks a job to
// stop part way.
class StopToken {
  public:
    bool stop_requested() const noexcept { return false; }
};
#else
using StopToken = std::stop_token;
#endif

}  // namespace engine
