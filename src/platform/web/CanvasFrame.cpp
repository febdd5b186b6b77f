#include "platform/web/CanvasFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Each step is one-to-one in both the hash so far and the value, so a frame that differs
// from another in any single value always has another digest.
class Hash {
  public:
    void Add(std::uint64_t value) {
        hash_ = (hash_ ^ value) * 0x100000001b3u;
        hash_ ^= hash_ >> 29;
    }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(bool value) { Add(value ? 1 : 0); }
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, text.data() + at, std::min(sizeof chunk, text.size() - at));
            Add(chunk);
        }
    }
    void Add(const PixelRect& r) {
        for (float v : {r.x, r.y, r.w, r.h})
            Add(v);
    }
    // As the canvas shows it: a fade that moves less than a step of 255 changes no pixel.
    void Add(const engine::Color& c) {
        for (float v : {c.r, c.g, c.b, c.a})
            Add(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace

std::uint64_t CanvasFrame::Digest() const {
    Hash h;
    h.Add(width);
    h.Add(height);
    h.Add(background);
    h.Add(clip);
    for (const CanvasCommand& c : commands) {
        h.Add(static_cast<int>(c.kind));
        h.Add(c.rect);
        h.Add(c.angle);
        h.Add(c.pivoted);
        h.Add(c.pivotX);
        h.Add(c.pivotY);
        h.Add(c.flipX);
        h.Add(c.flipY);
        h.Add(c.color);
        h.Add(std::string_view(c.source));
        h.Add(c.ringFrom);
        h.Add(c.ringTo);
        h.Add(c.pixelSize);
        h.Add(c.wrapPixels);
        h.Add(static_cast<int>(c.alignment));
    }
    return h.value();
}

void CanvasFrame::Clear() {
    commands.clear();
}

}  // namespace platform
