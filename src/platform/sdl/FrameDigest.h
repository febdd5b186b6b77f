#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <string_view>

namespace platform {

// A running hash of everything one frame draws, fed in the order it is drawn. Two frames
// with equal digests put the same pixels on screen, so the second need not be shown.
class FrameDigest {
  public:
    void Add(std::uint64_t value);
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(float value);
    void Add(double value);
    void Add(std::string_view text);
    void Add(const SDL_FRect& rect);
    void Add(const SDL_Rect& rect);

    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace platform
