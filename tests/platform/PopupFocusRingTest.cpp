/*
 * Measures in captured pixels whether the control with the focus wears a ring that can be seen.
 * Each case opens a screen, captures it and samples across two edges of the focused control, then
 * clears the focus and samples the same places again to show that the ring came from it. Capture
 * has to come before BoxOf and At, which work on the captured output. The cases share one running
 * match, so each must close what it opened.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "match/Game.h"
#include "match/MatchStart.h"
#include "screens/GameContent.h"
#include "screens/HelpPage.h"
#include "support/PopupManager.h"
#include "support/PopupTwoButtons.h"

namespace {

// Runs from 0 for black to 1 for white, as the three weights add up to 1.
double Luminance(Rgb c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        // Undoes the sRGB curve, which is linear near black: channel 10 gives 0.039 and is
        // divided, 11 gives 0.043 and takes the power.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The order of the colours doesn't matter. Equal colours give 1, and white with black gives 1.05 /
// 0.05 = 21.
double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The popups, the help page and the match screen's buttons of a tutorial level in the real
// window, each with the keys' focus where it starts, as a keyboard or controller player first
// sees them.
class PopupFocusRingTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
        MatchStart::Begin(engine, MatchSettings::ForLevel(1));
        // About 3.3 seconds of game time, for the level's opening to play out.
        Frames(200);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    // The release gets a frame of its own, so that a following Tap counts as a new press.
    void Tap(const std::string& virtualButton) {
        engine.inputFeed.SetVirtualButton(virtualButton, true);
        Frames(1);
        engine.inputFeed.SetVirtualButton(virtualButton, false);
        Frames(1);
    }

    struct Box {
        int left, top, right, bottom;
    };
    // Scales from the engine's screen units to output pixels and flips y, which grows downward in
    // the output: at an output height of 720, a scaled y of 700 lands on row 20. Rounding matters
    // because the samples lie only a few pixels from the edge.
    Box BoxOf(const engine::UiItem& item) {
        const engine::Vec3 c = item.transform().position();
        const engine::Vec2 half = item.size * 0.5f;
        const float sx = static_cast<float>(width) / engine.screen.width;
        const float sy = static_cast<float>(height) / engine.screen.height;
        auto px = [&](float x, float y) {
            const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
            return std::pair{static_cast<int>(std::lround(s.x * sx)),
                             static_cast<int>(std::lround(height - s.y * sy))};
        };
        const auto [l, t] = px(c.x - half.x, c.y + half.y);
        const auto [r, b] = px(c.x + half.x, c.y - half.y);
        return {l, t, r, b};
    }
    // Across the left edge and the top one, clear of the label: the ring just outside the
    // edge, the face just inside, and what lies around the control.
    struct Sample {
        Rgb ring, inside, outside;
    };
    // With a left edge at 100, the ring is read at 98, the face at 104 and the surroundings at 93.
    // A ring must therefore cover the second pixel out and end before the seventh.
    std::vector<Sample> EdgeSamples(const Box& b) {
        const int middle = (b.top + b.bottom) / 2;
        const int nearLeft = b.left + 10;
        return {
            {At(b.left - 2, middle), At(b.left + 4, middle), At(b.left - 7, middle)},
            {At(nearLeft, b.top - 2), At(nearLeft, b.top + 4), At(nearLeft, b.top - 7)},
        };
    }
    void Keep(const std::string& name) {
        std::filesystem::copy_file(TempFile("frame.png"), TempFile(name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(PopupFocusRingTest,
       TheFocusedControlOfEachPopupTheHelpPageAndTheMatchScreenWearsAVisibleRing) {
    struct Case {
        std::string what;
        std::function<void()> open;
        std::function<void()> close;
    };
    PopupManager* popups = PopupManager::Instance();
    const std::vector<Case> cases = {
        {"question", [this] { Tap("Menu"); }, [this] { Tap("Cancel"); }},
        {"question, second button",
         [this] {
             Tap("Menu");
             // The axis is pushed for one frame and let go, to move the focus a single step.
             engine.inputFeed.SetAxis("Horizontal", 1);
             Frames(1);
             engine.inputFeed.SetAxis("Horizontal", 0);
         },
         [this] { Tap("Cancel"); }},
        {"controls", [] { Game::Instance()->controlsButton->OnPointerClick(); },
         [this] { Tap("Cancel"); }},
        {"help page", [this] { Tap("Help"); }, [this] { Tap("Cancel"); }},
        {"the match screen's buttons", [this] { Tap("Panel"); }, [this] { Tap("Panel"); }},
        {"victory screen",
         [popups] {
             popups->ShowPopupOneButton("The enemy ranks scatter.", nullptr, false,
                                        PopupManager::VICTORY_TEMPLATE);
         },
         [popups] { popups->DismissPopup(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Frames(2);
        engine::UiItem* focused = engine.ui.focused();
        // Stops here on a null focus, which BoxOf would otherwise dereference.
        ASSERT_NE(focused, nullptr);
        Capture();
        Keep(c.what);
        const Box box = BoxOf(*focused);
        const std::vector<Sample> ringed = EdgeSamples(box);
        for (const Sample& s : ringed) {
            // The ring has to stand out on both sides; matching either the face or the
            // surroundings would hide it.
            EXPECT_GE(Contrast(s.ring, s.inside), 3.0) << s.ring << " on " << s.inside;
            EXPECT_GE(Contrast(s.ring, s.outside), 3.0) << s.ring << " by " << s.outside;
        }
        // The next frame is drawn without focus, while the box found earlier keeps the samples on
        // the same pixels.
        engine.ui.SetFocus(nullptr);
        Frames(1);
        Capture();
        const std::vector<Sample> plain = EdgeSamples(box);
        for (size_t i = 0; i < plain.size(); ++i) {
            // Without focus the ring's place must change colour and blend into the surroundings,
            // so a permanent border would fail.
            EXPECT_FALSE(Near(plain[i].ring, ringed[i].ring, 20)) << "the ring is the focus";
            EXPECT_TRUE(Near(plain[i].ring, plain[i].outside, 20)) << plain[i].ring;
        }
        c.close();
        Frames(3);
        // A popup left open would spoil the next case, so the test ends at once.
        ASSERT_FALSE(popups->HasOpenPopup());
    }
}

}  // namespace
