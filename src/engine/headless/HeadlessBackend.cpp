/*
 * Picks the display mode to report from the stored window mode and the list of offered modes, with
 * the window's own size as the fallback.
 */
#include "engine/headless/HeadlessBackend.h"

namespace engine {

namespace {
constexpr int kRefreshRate = 60;
}  // namespace

DisplayMode HeadlessBackend::CurrentDisplayMode() const {
    if (window_.fullscreen) {
        for (const DisplayMode& mode : modes_) {
            if (mode.width == window_.width && mode.height == window_.height) return mode;
        }
        return {window_.width, window_.height, kRefreshRate};
    }
    DisplayMode largest{window_.width, window_.height, kRefreshRate};
    bool found = false;
    for (const DisplayMode& mode : modes_) {
        const long area = static_cast<long>(mode.width) * mode.height;
        // The first mode replaces the fallback even when smaller; after that, equal areas keep the
        // earlier mode.
        if (!found || area > static_cast<long>(largest.width) * largest.height) {
            largest = mode;
            found = true;
        }
    }
    return largest;
}

}  // namespace engine
