#pragma once

#include <SDL_render.h>

#include <set>
#include <string>
#include <unordered_map>

namespace engine {
struct Sprite;
}

namespace platform {

// Sprite pictures as textures of one renderer, loaded from their PNG files on first use and
// kept by file, so sprites that share a picture share one texture; a band around a picture's
// shape is made from it once and kept the same way. A picture that cannot be loaded is
// reported once and then drawn as nothing.
class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // None when the sprite has no usable picture.
    SDL_Texture* Get(const engine::Sprite& sprite);
    size_t loadedCount() const { return textures_.size(); }

  private:
    SDL_Texture* LoadRing(const engine::Sprite& sprite);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::set<std::string> failed_;
};

}  // namespace platform
