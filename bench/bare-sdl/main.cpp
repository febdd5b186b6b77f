// torvane_bare_sdl: one frame of a board in the game's window with nothing but SDL2, then
// exit; with --idle SECONDS, that still frame drawn and shown again at 60 Hz for as long,
// the plain way, with no care for frames that do not change.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCells = 8;
constexpr float kCell = 76;
constexpr float kPitch = 80;
constexpr double kPeriod = 1.0 / 60;

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool VirtualDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The game's background and its translucent teal cells, the board left of centre.
void DrawBoard(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 20, 23, 28, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 13, 94, 99, 153);
    const float left = 505 - kCells * kPitch / 2;
    const float top = kHeight / 2.0f - kCells * kPitch / 2;
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const SDL_FRect cell{left + x * kPitch, top + y * kPitch, kCell, kCell};
            SDL_RenderFillRectF(renderer, &cell);
        }
    }
}

bool ReadSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    double idle = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle" && i + 1 < argc && ReadSeconds(argv[i + 1], idle)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--idle SECONDS]\n", argv[0]);
            return 2;
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "torvane_bare_sdl: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    // The renderer the game would pick: software with no real screen, else accelerated.
    const bool software = VirtualDriver();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("torvane_bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE
                                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "torvane_bare_sdl: no window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    DrawBoard(renderer);
    SDL_RenderPresent(renderer);
    const double start = Now();
    double deadline = start;
    bool quit = false;
    while (idle > 0 && !quit && Now() - start < idle) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            quit = quit || e.type == SDL_QUIT;
        DrawBoard(renderer);
        SDL_RenderPresent(renderer);
        deadline += kPeriod;
        const double sleep = deadline - Now();
        if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
