#pragma once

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
};

}  // namespace engine
