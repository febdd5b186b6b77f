#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

namespace platform {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // Needs no SDL_Init, and returns at once when there is no display to show it on.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

}  // namespace platform
