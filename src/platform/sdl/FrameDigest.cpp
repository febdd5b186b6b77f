#include "platform/sdl/FrameDigest.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Each step is one-to-one in both the hash so far and the value, so a frame that differs
// from another in any single value always has another digest.
void FrameDigest::Add(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x100000001b3u;
    hash_ ^= hash_ >> 29;
}

void FrameDigest::Add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
}

void FrameDigest::Add(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
}

void FrameDigest::Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, text.data() + at, std::min(sizeof chunk, text.size() - at));
        Add(chunk);
    }
}

void FrameDigest::Add(const SDL_FRect& rect) {
    for (float v : {rect.x, rect.y, rect.w, rect.h})
        Add(v);
}

void FrameDigest::Add(const SDL_Rect& rect) {
    for (int v : {rect.x, rect.y, rect.w, rect.h})
        Add(v);
}

}  // namespace platform
