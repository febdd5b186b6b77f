/*
 * Checks, without opening a window, how stored preferences, a forced mode and the limits of a
 * display are turned into a window request. Values are first read from in-memory preferences, then
 * ChooseWindow is called directly with hand-made inputs. Unusable stored values quietly give the
 * default, while a size the display cannot show is replaced with a warning.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "platform/sdl/WindowMode.h"

namespace {

using platform::ChooseWindow;
using platform::DisplayLimits;
using platform::PixelSize;
using platform::ScreenModeOverride;
using platform::StoredWindow;

// The usable height is 40 less than the desktop's, so a size can suit full screen and still be too
// tall for a window.
DisplayLimits Display1080() {
    DisplayLimits d;
    d.known = true;
    d.desktop = {1920, 1080};
    d.usable = {1920, 1040};
    d.modes = {{1920, 1080}, {1600, 900}, {1280, 720}};
    return d;
}

TEST(WindowMode, ReadsTheStoredKeys) {
    auto prefs = engine::Prefs::InMemory();
    StoredWindow absent = StoredWindow::Read(*prefs);
    EXPECT_EQ(absent.width, -1);
    EXPECT_EQ(absent.height, -1);
    EXPECT_EQ(absent.fullscreen, -1);

    // The keys are spelled out instead of using the platform constants, so changing a constant,
    // which would orphan saved settings, fails here.
    prefs->SetInt("Screenmanager Resolution Width", 1600);
    prefs->SetInt("Screenmanager Resolution Height", 900);
    prefs->SetInt("Screenmanager Is Fullscreen mode", 1);
    const StoredWindow s = StoredWindow::Read(*prefs);
    EXPECT_EQ(s.width, 1600);
    EXPECT_EQ(s.height, 900);
    EXPECT_EQ(s.fullscreen, 1);
}

TEST(WindowMode, StoredChoices) {
    struct Case {
        StoredWindow stored;
        ScreenModeOverride mode;
        PixelSize size;
        bool fullscreen;
        bool warned;
    };
    const auto prefs = ScreenModeOverride::FromPrefs;
    // A full-screen value of 1 counts, but 7 does not. 1920x1080 is refused as a window because
    // 1080 exceeds the usable 1040. 1366x768 would fit in full screen but is not among the listed
    // modes, so the desktop size is taken.
    const Case cases[] = {
        // Absent or nonsense: the default window.
        {{}, prefs, {1280, 720}, false, false},
        {{-5, 900, 1}, prefs, {1280, 720}, false, false},
        {{1600, 0, 0}, prefs, {1280, 720}, false, false},
        {{100000, 900, 0}, prefs, {1280, 720}, false, false},
        // Honoured.
        {{1600, 900, 0}, prefs, {1600, 900}, false, false},
        {{1600, 900, 1}, prefs, {1600, 900}, true, false},
        {{1600, 900, 7}, prefs, {1600, 900}, false, false},
        // The app forces a mode; the size still comes from the keys.
        {{1600, 900, 1}, ScreenModeOverride::Windowed, {1600, 900}, false, false},
        {{1600, 900, 0}, ScreenModeOverride::Fullscreen, {1600, 900}, true, false},
        {{}, ScreenModeOverride::Fullscreen, {1280, 720}, true, false},
        // More than the display gives.
        {{2560, 1440, 0}, prefs, {1280, 720}, false, true},
        {{1920, 1080, 0}, prefs, {1280, 720}, false, true},
        {{2560, 1440, 1}, prefs, {1920, 1080}, true, true},
        {{1366, 768, 1}, prefs, {1920, 1080}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.width) + "x" + std::to_string(c.stored.height) +
                     " fs " + std::to_string(c.stored.fullscreen));
        const platform::WindowRequest r = ChooseWindow(c.stored, c.mode, Display1080());
        EXPECT_EQ(r.size, c.size);
        EXPECT_EQ(r.fullscreen, c.fullscreen);
        EXPECT_EQ(!r.warning.empty(), c.warned) << r.warning;
    }
}

TEST(WindowMode, SmallDisplayGetsTheLargestWindowOfTheSameShape) {
    DisplayLimits d;
    d.known = true;
    d.desktop = {1024, 768};
    d.usable = {1024, 740};
    const platform::WindowRequest r = ChooseWindow({}, ScreenModeOverride::FromPrefs, d);
    // The default 1280x720 is too wide for 1024, so it is scaled by 1024 / 1280 = 0.8, and 720 *
    // 0.8 = 576 fits within 740.
    EXPECT_EQ(r.size, (PixelSize{1024, 576}));
    EXPECT_FALSE(r.warning.empty());
}

TEST(WindowMode, UnknownDisplayTakesAnySize) {
    // Default limits leave the display unknown, so there is nothing to measure 3840x2160 against
    // and it passes without a warning.
    const platform::WindowRequest r =
        ChooseWindow({3840, 2160, 1}, ScreenModeOverride::FromPrefs, DisplayLimits{});
    EXPECT_EQ(r.size, (PixelSize{3840, 2160}));
    EXPECT_TRUE(r.fullscreen);
    EXPECT_TRUE(r.warning.empty());
}

}  // namespace
