/*
 * Decides the size and mode the window opens with. StoredWindow::Read pulls the saved values out
 * of the preferences, and ChooseWindow starts from the default request, lays plausible stored
 * values over it, then the override, and last checks the result against the display. A choice the
 * display cannot honour is replaced, with the reason left in the request's warning. Nothing here
 * touches a real window: the result depends on the arguments alone.
 */
#include "platform/sdl/WindowMode.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"

namespace platform {

namespace {
constexpr int kMaxSide = 16384;

// Both limits are inclusive. The -1 of an absent key fails here, so one missing side rejects the
// whole stored size.
bool Plausible(int width, int height) {
    return width >= kMinimumWindow.width && height >= kMinimumWindow.height && width <= kMaxSide &&
           height <= kMaxSide;
}

bool Fits(PixelSize size, PixelSize bounds) {
    return size.width <= bounds.width && size.height <= bounds.height;
}

std::string SizeText(PixelSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
}  // namespace

StoredWindow StoredWindow::Read(const engine::Prefs& prefs) {
    StoredWindow s;
    if (prefs.HasKey(kWidthKey)) s.width = prefs.GetInt(kWidthKey, -1);
    if (prefs.HasKey(kHeightKey)) s.height = prefs.GetInt(kHeightKey, -1);
    if (prefs.HasKey(kFullscreenKey)) s.fullscreen = prefs.GetInt(kFullscreenKey, -1);
    return s;
}

// The tighter side sets the scale, and rounding down keeps the result inside the bounds: 1000x700
// gives 0.78125, so 1000x562.
PixelSize FitDefaultShape(PixelSize bounds) {
    const double scale = std::min(static_cast<double>(bounds.width) / kDefaultWindow.width,
                                  static_cast<double>(bounds.height) / kDefaultWindow.height);
    return {std::max(1, static_cast<int>(std::floor(kDefaultWindow.width * scale))),
            std::max(1, static_cast<int>(std::floor(kDefaultWindow.height * scale)))};
}

WindowRequest ChooseWindow(const StoredWindow& stored, ScreenModeOverride mode,
                           const DisplayLimits& display) {
    WindowRequest r;
    if (Plausible(stored.width, stored.height)) {
        r.size = {stored.width, stored.height};
        // Taken only along with a plausible size; otherwise the stored mode is ignored too.
        r.fullscreen = stored.fullscreen == 1;
    }
    if (mode == ScreenModeOverride::Windowed) r.fullscreen = false;
    if (mode == ScreenModeOverride::Fullscreen) r.fullscreen = true;
    if (!display.known) return r;

    if (r.fullscreen) {
        // An empty mode list gives nothing to check against, so the size is let through.
        const bool offered =
            display.modes.empty() ||
            std::find(display.modes.begin(), display.modes.end(), r.size) != display.modes.end();
        if (!offered) {
            r.warning = "The display offers no " + SizeText(r.size) + " full-screen mode; using " +
                        SizeText(display.desktop);
            r.size = display.desktop;
        }
        return r;
    }
    if (display.usable.width > 0 && display.usable.height > 0 && !Fits(r.size, display.usable)) {
        const PixelSize fallback =
            Fits(kDefaultWindow, display.usable) ? kDefaultWindow : FitDefaultShape(display.usable);
        r.warning = "A " + SizeText(r.size) + " window does not fit the display (" +
                    SizeText(display.usable) + "); using " + SizeText(fallback);
        r.size = fallback;
    }
    return r;
}

}  // namespace platform
