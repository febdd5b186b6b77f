#include <algorithm>
#include <cmath>
#include <string>

#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "match/Levels.h"
#include "screens/GameContent.h"
#include "screens/MenuLayout.h"
#include "support/Helpers.h"

namespace {

double Channel(int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The menu screens drawn by the real window backend, each checked the way a player reads it:
// every visible button's label stands out from its face, and every face from the page.
class MenuScreenshotTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Helpers::Seed(2);
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
        engine.LoadScene("mainmenu");
        Frames(90);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    void Open(const std::string& door) {
        engine.Find(door)->GetComponent<engine::Button>()->OnPointerClick();
        Frames(30);
    }

    struct Box {
        int left, top, right, bottom;
    };
    Box BoxOf(const engine::UiItem& item) {
        const engine::Vec3 centre = item.transform().position();
        const engine::Vec2 half = item.size * 0.5f;
        const float sx = static_cast<float>(width) / engine.screen.width;
        const float sy = static_cast<float>(height) / engine.screen.height;
        auto px = [&](float x, float y) {
            const engine::Vec3 s = camera()->WorldToScreenPoint({x, y, 0});
            return std::pair{static_cast<int>(s.x * sx), static_cast<int>(height - s.y * sy)};
        };
        const auto [l, t] = px(centre.x - half.x, centre.y + half.y);
        const auto [r, b] = px(centre.x + half.x, centre.y - half.y);
        return {l, t, r, b};
    }
    engine::Camera* camera() { return engine::Camera::main(); }

    // The button's face just inside its corner, the most distinct pixel of its middle (its
    // label), and the page just outside it.
    void ExpectReadable(const engine::UiItem& item, bool labelled) {
        const Box box = BoxOf(item);
        // Halfway down its left edge: a slider's track is thinner than the area it takes.
        const int middle = (box.top + box.bottom) / 2;
        const Rgb face = At(box.left + 3, middle);
        if (labelled) {
            double label = 1;
            for (int y = box.top + 4; y < box.bottom - 4; ++y) {
                for (int x = box.left + 4; x < box.right - 4; ++x)
                    label = std::max(label, Contrast(At(x, y), face));
            }
            EXPECT_GE(label, 4.5) << item.gameObject().name << " label on " << face;
        }
        const Rgb page = At(std::max(0, box.left - 2), middle);
        EXPECT_GE(Contrast(face, page), 3.0)
            << item.gameObject().name << " face " << face << " on page " << page;
    }
    // Every button of the menu itself, or of the sub-screen over it: what the player sees.
    void ExpectEveryButtonReadable(bool onSubScreen) {
        Capture();
        int checked = 0;
        for (engine::UiItem* item : engine.FindObjectsOfType<engine::UiItem>()) {
            if (!item->isActiveAndEnabled() || !item->interactable) continue;
            // The backdrops and the click shield take clicks but show nothing to press.
            const bool control = dynamic_cast<engine::Button*>(item) ||
                                 dynamic_cast<engine::Toggle*>(item) ||
                                 dynamic_cast<engine::Scrollbar*>(item);
            if (!control) continue;
            if ((item->sortingOrder >= MenuLayout::SCREEN_ITEM_ORDER) != onSubScreen) continue;
            ExpectReadable(*item, dynamic_cast<engine::Button*>(item) != nullptr);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
};

TEST_F(MenuScreenshotTest, TheMainMenuReads) {
    ExpectEveryButtonReadable(false);
    std::filesystem::copy_file(TempFile("frame.png"), TempFile("mainmenu.png"),
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(MenuScreenshotTest, ThePracticeScreenReads) {
    // Both worlds' level buttons and every practice control.
    Levels::Init();
    for (int n = 1; n <= 13; ++n)
        Levels::LevelCompleted(n);
    engine.LoadScene("mainmenu");
    Frames(60);
    Open("challengeButton");
    ExpectEveryButtonReadable(true);
}

TEST_F(MenuScreenshotTest, TheEndlessScreenReads) {
    Open("bonusButton");
    ExpectEveryButtonReadable(true);
}

TEST_F(MenuScreenshotTest, TheOptionsScreenReads) {
    Open("optionsButton");
    ExpectEveryButtonReadable(true);
}

TEST_F(MenuScreenshotTest, ThePlaySettingsPageReads) {
    Open("optionsButton");
    Open("playSettingsButton");
    ExpectEveryButtonReadable(true);
}

}  // namespace
