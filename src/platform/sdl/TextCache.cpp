/*
 * Renders texts to white textures and keeps them for reuse, keyed by text, pixel size, wrap width
 * and alignment. Get stamps an entry with the current frame number whenever it is asked for.
 * EndFrame advances that number and drops entries unused for too long, then the oldest ones if too
 * many remain.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr int kMaxPixelSize = 512;
}

// Mixes in every value Get puts in a key, so the same words at another size or alignment usually
// land in a different bucket.
size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.pixelSize, k.wrapPixels, k.alignment})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TextCache::~TextCache() {
    // Textures need their renderer and fonts need SDL_ttf, so the cache must go before either is
    // shut down.
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.texture.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* TextCache::FontAt(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // One failure stops further attempts at any size, and so repeated log lines; sizes opened
    // earlier are still found above.
    if (fontFailed_) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!font) {
        fontFailed_ = true;
        engine::LogEvents::Raise(
            "The font could not be loaded from " + fontFile_.string() + ": " + TTF_GetError(), "",
            engine::LogType::Error);
        return nullptr;
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

const TextCache::Texture* TextCache::Get(const std::string& text, int pixelSize, int wrapPixels,
                                         engine::TextAlignment alignment) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Limits are applied before the key is built, so sizes 600 and 900 share the entry for 512. A
    // wrap width of 0 breaks lines only at newlines.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapPixels = std::max(0, wrapPixels);
    Key key{text, pixelSize, wrapPixels, static_cast<int>(alignment)};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.texture;
    }
    TTF_Font* font = FontAt(pixelSize);
    if (!font) return nullptr;
    // Alignment is a setting of the font, which texts of the same size share, so it is set before
    // each rendering.
    switch (alignment) {
        case engine::TextAlignment::Left:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
            break;
        case engine::TextAlignment::Center:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
            break;
        case engine::TextAlignment::Right:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
            break;
    }
    // White can be tinted to any colour when copied, so colour need not be part of the key.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPixels));
    if (!surface) return nullptr;
    Texture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    auto [it, inserted] = entries_.emplace(std::move(key), Entry{t, frame_});
    // Map entries do not move when others are added, so the pointer holds until this entry is
    // dropped, which happens at EndFrame at the earliest.
    return &it->second.texture;
}

void TextCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.texture.texture);
    entries_.erase(it);
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The next position is taken first because Drop erases the entry and invalidates its
        // iterator.
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) Drop(it);
        it = next;
    }
    if (entries_.size() <= kMaxEntries) return;
    // A text that changes every frame (a running counter) must not fill memory meanwhile.
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, entry] : entries_)
        byAge.emplace_back(entry.lastUsed, key);
    // Least recently used first: with three entries over the limit, the first three go. The keys
    // are copies, since Drop destroys the one in the map.
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; entries_.size() > kMaxEntries && i < byAge.size(); ++i)
        Drop(entries_.find(byAge[i].second));
}

}  // namespace platform
