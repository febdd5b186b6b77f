// One frame of a screen like the match screen (64 translucent cells, 30 turning tinted
// sprites, 20 texts) at 1280 x 720 with the software renderer under the dummy video driver:
// the engine's step and our drawing, next to the same primitives drawn straight through SDL;
// the same under a popup's dim, and the same standing still.
#ifdef TORVANE_BENCH_WINDOW

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "platform/sdl/SdlBackend.h"

namespace {

const std::filesystem::path kAssets = TORVANE_ASSET_DIR;
// Eight rows of eight. Sprites sit on every other cell, so kSprites can't go above 32 without
// leaving the grid; the last of the 30 takes cell 58.
constexpr int kCells = 64;
constexpr int kSprites = 30;
constexpr int kTexts = 20;

// Turns its object about z by speed per second of engine time: 90 with a deltaTime of 1/60 adds
// 1.5 a frame. This is the only motion in the scene, so without it the picture stands still.
class Spinner : public engine::Component {
  public:
    float speed = 90;
    void Update() override {
        transform().localEulerAngles.z += speed * engine::Engine::Current().time.deltaTime;
    }
};

std::vector<std::filesystem::path> SpriteFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "sprites")) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The centre of cell i, in rows of eight at a pitch of 80 around the origin. Cell 10 is column 2
// of row 1, so it lies at (-120, -200).
engine::Vec3 CellPosition(int i) {
    return {-280.0f + (i % 8) * 80.0f, -280.0f + (i / 8) * 80.0f, 0};
}

std::string TextFor(int i) {
    return i == 0 ? "Floor: 3" : i == 1 ? "Turns: 12" : "Label number " + std::to_string(i);
}

// Two columns of ten, the left one first, each going down in steps of 60. Text 13 is the fourth on
// the right, at (520, 120).
engine::Vec3 TextPosition(int i) {
    return {i < 10 ? -520.0f : 520.0f, 300.0f - (i % 10) * 60.0f, 0};
}

std::unique_ptr<platform::SdlBackend> OpenWindow(engine::Engine& e) {
    // The last 0 leaves a driver already named in the environment alone. It has to be set before
    // Create, since SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::LogEvents::SetEchoToStderr(false);
    platform::SdlBackendConfig config;
    config.fontFile = kAssets / "fonts" / "DejaVuSans.ttf";
    config.softwareRenderer = true;
    config.audio = false;
    return platform::SdlBackend::Create(e.prefs(), config);
}

// The match-like screen; its sprites stand still unless they spin, and a popup's dim lies
// over it all when asked for.
void BuildMatchScreen(engine::Engine& e, bool spin, bool dim) {
    e.CreateObject("Main Camera")->AddComponent<engine::Camera>();

    for (int i = 0; i < kCells; ++i) {
        engine::GameObject* o = e.CreateObject("cell");
        o->transform().localPosition = CellPosition(i);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->fillWhenNoSprite = true;
        r->size = {76, 76};
        r->color = {0.2f, 0.5f + 0.005f * i, 0.7f, 0.6f};
        r->sortingLayer = "Board";
    }
    const auto files = SpriteFiles();
    // With fewer files than sprites the pictures repeat; with none the loop doesn't run, so the
    // modulo below never divides by zero.
    for (int i = 0; i < kSprites && !files.empty(); ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->path = files[static_cast<size_t>(i) % files.size()].string();
        sprite->name = sprite->path;
        engine::GameObject* o = e.CreateObject("unit");
        o->transform().localPosition = CellPosition(i * 2);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->size = {70, 70};
        r->color = {1, 0.6f, 0.3f, 1};
        r->sortingLayer = "Units";
        // Speeds run from 30 to 59, so the sprites drift apart in angle rather than turning as
        // one.
        if (spin) o->AddComponent<Spinner>()->speed = 30.0f + i;
    }
    for (int i = 0; i < kTexts; ++i) {
        engine::GameObject* o = e.CreateObject("text");
        o->transform().localPosition = TextPosition(i);
        auto* t = o->AddComponent<engine::TextMesh>();
        t->text = TextFor(i);
        // The sizes cycle through 24, 28 and 32.
        t->fontSize = 24.0f + (i % 3) * 4;
    }
    if (dim) {
        auto* shade = e.CreateObject("shade")->AddComponent<engine::SpriteRenderer>();
        shade->fillWhenNoSprite = true;
        shade->size = {1280, 720};
        shade->color = {0, 0, 0, 0.55f};
        shade->sortingLayer = "Popup";
    }
}

// Builds the screen once and times only the steps. The engine is declared before the backend and
// so outlives it, and the backend is detached before either is destroyed.
void RunMatchScreen(benchmark::State& state, bool spin, bool dim) {
    engine::Engine e;
    auto backend = OpenWindow(e);
    if (!backend) {
        state.SkipWithError("no window");
        return;
    }
    e.AttachBackend(*backend);
    BuildMatchScreen(e, spin, dim);
    for (auto _ : state)
        e.Step(1.0f / 60);
    // Totals over the whole run, not rates, so read them against the iteration count: presents
    // well below it means that frames were stepped without being shown again.
    state.counters["textRenders"] = static_cast<double>(backend->drawer().texts().renders());
    state.counters["presents"] = static_cast<double>(backend->presents());
    e.DetachBackend();
}

void BM_MatchScreenFrame(benchmark::State& state) {
    RunMatchScreen(state, true, false);
}
BENCHMARK(BM_MatchScreenFrame)->Unit(benchmark::kMillisecond);

// The same frame with a popup's dim over it.
void BM_MatchScreenFrameUnderADim(benchmark::State& state) {
    RunMatchScreen(state, true, true);
}
BENCHMARK(BM_MatchScreenFrameUnderADim)->Unit(benchmark::kMillisecond);

// Nothing moves: after the first frame the window only steps the engine and sums up the
// frame it would draw.
void BM_StillMatchScreenFrame(benchmark::State& state) {
    RunMatchScreen(state, false, false);
}
BENCHMARK(BM_StillMatchScreenFrame)->Unit(benchmark::kMicrosecond);

// The floor under the frame above: the same primitives with bare SDL calls, no engine.
void BM_BareSdlFloor(benchmark::State& state) {
    // This engine only lends its prefs to OpenWindow; it is neither attached nor stepped, so the
    // loop below times SDL alone.
    engine::Engine e;
    auto backend = OpenWindow(e);
    if (!backend) {
        state.SkipWithError("no window");
        return;
    }
    SDL_Renderer* renderer = backend->renderer();
    std::vector<SDL_Texture*> pictures;
    for (const auto& file : SpriteFiles()) {
        if (pictures.size() == static_cast<size_t>(kSprites)) break;
        // A picture that fails to load is left out, and the drawing loop cycles through those that
        // did load.
        if (SDL_Texture* t = IMG_LoadTexture(renderer, file.string().c_str())) {
            pictures.push_back(t);
        }
    }
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textRects;
    // 28 is the middle of the three sizes on the engine's screen. If the font can't be opened, the
    // benchmark runs without texts.
    TTF_Font* font = TTF_OpenFont((kAssets / "fonts" / "DejaVuSans.ttf").string().c_str(), 28);
    for (int i = 0; font && i < kTexts; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, TextFor(i).c_str(), {255, 255, 255, 255});
        // Skipping here, before either list grows, keeps textRects and texts paired by index.
        if (!s) continue;
        const engine::Vec3 p = TextPosition(i);
        // From a centred, y-up position to SDL's top-left, y-down pixels, then back by half the
        // size because a rect is placed by its corner. Text 0 at (-520, 300) is centred on pixel
        // (120, 60).
        textRects.push_back({640 + p.x - s->w / 2.0f, 360 - p.y - s->h / 2.0f,
                             static_cast<float>(s->w), static_cast<float>(s->h)});
        texts.push_back(SDL_CreateTextureFromSurface(renderer, s));
        SDL_FreeSurface(s);
    }
    // Without blending the fills would ignore their alpha of 153 and cover what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    double angle = 0;
    for (auto _ : state) {
        // Half a degree a frame equals 30 a second at 60 frames, the slowest speed on the engine's
        // screen.
        angle += 0.5;
        SDL_SetRenderDrawColor(renderer, 20, 23, 28, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kCells; ++i) {
            const engine::Vec3 p = CellPosition(i);
            const SDL_FRect r{640 + p.x - 38, 360 - p.y - 38, 76, 76};
            SDL_SetRenderDrawColor(renderer, 51, static_cast<Uint8>(128 + i), 178, 153);
            SDL_RenderFillRectF(renderer, &r);
        }
        for (int i = 0; i < kSprites && !pictures.empty(); ++i) {
            SDL_Texture* t = pictures[static_cast<size_t>(i) % pictures.size()];
            const engine::Vec3 p = CellPosition(i * 2);
            const SDL_FRect r{640 + p.x - 35, 360 - p.y - 35, 70, 70};
            SDL_SetTextureColorMod(t, 255, 153, 76);
            SDL_RenderCopyExF(renderer, t, nullptr, &r, angle + i, nullptr, SDL_FLIP_NONE);
        }
        for (size_t i = 0; i < texts.size(); ++i)
            SDL_RenderCopyF(renderer, texts[i], nullptr, &textRects[i]);
        SDL_RenderPresent(renderer);
    }
    // The textures belong to the backend's renderer, so they go while it still exists; the backend
    // is destroyed when the function returns.
    for (SDL_Texture* t : pictures)
        SDL_DestroyTexture(t);
    for (SDL_Texture* t : texts)
        SDL_DestroyTexture(t);
    if (font) TTF_CloseFont(font);
}
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // TORVANE_BENCH_WINDOW
