#include "platform/sdl/SpriteTextures.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/Sprite.h"

namespace platform {

SpriteTextures::~SpriteTextures() {
    for (auto& [path, texture] : textures_)
        SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteTextures::Get(const engine::Sprite& sprite) {
    if (sprite.path.empty()) {
        if (failed_.insert("name:" + sprite.name).second) {
            engine::LogEvents::Raise("Sprite \"" + sprite.name + "\" has no picture file", "",
                                     engine::LogType::Error);
        }
        return nullptr;
    }
    if (auto it = textures_.find(sprite.path); it != textures_.end()) return it->second;
    if (failed_.contains(sprite.path)) return nullptr;

    SDL_Texture* texture = IMG_LoadTexture(renderer_, sprite.path.c_str());
    if (!texture) {
        failed_.insert(sprite.path);
        engine::LogEvents::Raise("Sprite \"" + sprite.name + "\" could not be loaded from " +
                                     sprite.path + ": " + IMG_GetError(),
                                 "", engine::LogType::Error);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(sprite.path, texture);
    return texture;
}

}  // namespace platform
