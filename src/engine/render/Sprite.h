#pragma once

#include <cmath>
#include <memory>
#include <string>

namespace engine {

// A named picture. Backends attach their own texture to it; the rules only pass it around.
struct Sprite {
    std::string name;
    float width = 128;
    float height = 128;
    std::shared_ptr<void> texture;
    std::string path;  // the picture's file for a backend to load; empty when there is none
    // When ringTo is above 0 the sprite is not the picture but a white band around its shape,
    // from ringFrom to ringTo texels outside its edge; width and height then count the band's
    // margin, RingMargin texels on each side.
    float ringFrom = 0;
    float ringTo = 0;

    bool isRing() const { return ringTo > 0; }
    static int RingMargin(float ringTo) { return static_cast<int>(std::ceil(ringTo)) + 1; }
    // The band around another sprite's picture.
    static std::shared_ptr<Sprite> RingAround(const Sprite& picture, float from, float to) {
        auto ring = std::make_shared<Sprite>(picture);
        ring->name = picture.name + " ring";
        ring->texture = nullptr;
        ring->ringFrom = from;
        ring->ringTo = to;
        ring->width = picture.width + 2.0f * static_cast<float>(RingMargin(to));
        ring->height = picture.height + 2.0f * static_cast<float>(RingMargin(to));
        return ring;
    }
};

}  // namespace engine
