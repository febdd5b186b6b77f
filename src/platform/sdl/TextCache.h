#pragma once

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/TextMesh.h"

namespace platform {

// Rendered texts as textures, white on clear so that colour and fades are a texture tint and
// cost no new rendering. Kept by (text, pixel size, wrap width, alignment); an entry that goes
// unused for kKeepFrames frames is dropped.
class TextCache {
  public:
    static constexpr std::uint64_t kKeepFrames = 180;
    static constexpr size_t kMaxEntries = 512;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // None for an empty text or when the font cannot be had. wrapPixels 0 breaks lines
    // only at line breaks.
    const Texture* Get(const std::string& text, int pixelSize, int wrapPixels,
                       engine::TextAlignment alignment);
    // Ends a frame: drops what has not been used for a while.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    std::uint64_t renders() const { return renders_; }

  private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapPixels;
        int alignment;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* FontAt(int pixelSize);
    void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
    bool fontFailed_ = false;
};

}  // namespace platform
