/*
 * Looks up a sprite's texture by a key made from its path and, for a ring, its two bounds, and
 * loads it on a miss. Failures go into a set that Get checks before loading, so a bad file is
 * neither read nor logged again every frame.
 */
#include "platform/sdl/SpriteTextures.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "platform/sdl/RingSurface.h"

namespace platform {

SpriteTextures::~SpriteTextures() {
    // The textures belong to the renderer, so this must run while it still exists.
    for (auto& [path, texture] : textures_)
        SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteTextures::Get(const engine::Sprite& sprite) {
    if (sprite.path.empty()) {
        // The prefix keeps sprite names apart from the file paths in the same set; insert reports
        // true only the first time, which limits the log to one line.
        if (failed_.insert("name:" + sprite.name).second) {
            engine::LogEvents::Raise("Sprite \"" + sprite.name + "\" has no picture file", "",
                                     engine::LogType::Error);
        }
        return nullptr;
    }
    // A band around a picture is a texture of its own, made once from the picture.
    const std::string key = sprite.isRing()
                                ? sprite.path + "#ring " + std::to_string(sprite.ringFrom) + " " +
                                      std::to_string(sprite.ringTo)
                                : sprite.path;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    // Checked after the lookup, so a texture already loaded stays in use even if another load from
    // the same path failed.
    if (failed_.contains(sprite.path)) return nullptr;

    SDL_Texture* texture =
        sprite.isRing() ? LoadRing(sprite) : IMG_LoadTexture(renderer_, sprite.path.c_str());
    if (!texture) {
        failed_.insert(sprite.path);
        engine::LogEvents::Raise("Sprite \"" + sprite.name + "\" could not be loaded from " +
                                     sprite.path + ": " + IMG_GetError(),
                                 "", engine::LogType::Error);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(key, texture);
    return texture;
}

// Each surface is freed as soon as the next step has used it. The caller owns the texture, and
// null means that one of the three steps failed.
SDL_Texture* SpriteTextures::LoadRing(const engine::Sprite& sprite) {
    SDL_Surface* picture = IMG_Load(sprite.path.c_str());
    if (!picture) return nullptr;
    SDL_Surface* ring = MakeRingSurface(picture, sprite.ringFrom, sprite.ringTo);
    SDL_FreeSurface(picture);
    if (!ring) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, ring);
    SDL_FreeSurface(ring);
    return texture;
}

}  // namespace platform
