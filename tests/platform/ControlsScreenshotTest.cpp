/*
 * Opens the key-binding page through the menu's own buttons, puts it in a state with much to read,
 * then judges the captured picture pixel by pixel. SetUp leaves the page open, and the test
 * changes a binding and starts a second change before Capture fills the pixels that At reads.
 * BoxOf turns a text into a pixel rectangle, and InkContrast measures the colours inside it.
 * Capture has to come after the last frame step and before any measuring, since the boxes come
 * from the live scene and the colours from the picture.
 */
#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "PixelContrast.h"
#include "engine/input/InputBindings.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "screens/GameContent.h"
#include "screens/ScreenControls.h"
#include "support/Helpers.h"

namespace {

// The Controls page as the window draws it, mid-change: a place listening and a swap just
// reported. Every word on it must read.
class ControlsScreenshotTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Helpers::Seed(2);
        GameContent::Register(engine, std::filesystem::path(TORVANE_SOURCE_DIR) / "assets");
        engine.LoadScene("mainmenu");
        Frames(90);
        // The doors are opened in menu order, with 30 frames (half a second of game time) after
        // each click before the next one is looked up. Find's result is used directly, so the
        // three names must exist in the scene.
        for (const char* door : {"optionsButton", "playSettingsButton", "controlsButton"}) {
            engine.Find(door)->GetComponent<engine::Button>()->OnPointerClick();
            Frames(30);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    // Climbs from the transform itself to the top of its tree comparing addresses, so the root
    // counts as within itself.
    static bool Within(const engine::Transform& t, const engine::Transform& root) {
        for (const engine::Transform* at = &t; at; at = at->parent()) {
            if (at == &root) return true;
        }
        return false;
    }
    ScreenControls& page() {
        return *engine.Find("controlsObject")->GetComponent<ScreenControls>();
    }

    struct Box {
        int left, top, right, bottom;
    };
    // The area a text takes, from its anchor, size and length, in captured pixels.
    Box BoxOf(const engine::TextMesh& text) {
        const engine::Vec3 at =
            engine::Camera::main()->WorldToScreenPoint(text.transform().position());
        // Engine points are scaled to captured pixels, and y is flipped because it grows upwards
        // in the engine and downwards in the picture. With a screen 720 high captured at 1440, a y
        // of 180 becomes 1440 - 360 = 1080.
        const int x = static_cast<int>(at.x * width / engine.screen.width);
        const int y = static_cast<int>(height - at.y * height / engine.screen.height);
        // An estimate, not the real glyph widths: 10 characters at size 24 give a box 120 wide and
        // 16 high.
        const int w = static_cast<int>(text.text.size() * text.fontSize * 0.5f);
        const int h = static_cast<int>(text.fontSize * 0.7f);
        const bool left = text.alignment == engine::TextAlignment::Left;
        // Left-aligned text starts at its anchor; any other alignment is treated as centred, so x
        // = 400 and w = 120 span 340 to 460.
        Box box{left ? x : x - w / 2, y - h / 2, left ? x + w : x + w / 2, y + h / 2};
        // Clamping keeps At inside the picture. It also keeps left <= right and top <= bottom, so
        // a box holds at least one pixel and InkContrast's map is not empty when its largest entry
        // is read.
        box.left = std::clamp(box.left, 0, width - 1);
        box.right = std::clamp(box.right, 0, width - 1);
        box.top = std::clamp(box.top, 0, height - 1);
        box.bottom = std::clamp(box.bottom, 0, height - 1);
        return box;
    }
    // The commonest colour in the box is what the text lies on; its most distinct one, the ink.
    double InkContrast(const Box& box, Rgb& ground) {
        std::map<std::tuple<int, int, int>, int> seen;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                const Rgb c = At(x, y);
                ++seen[{c.r, c.g, c.b}];
            }
        }
        const auto commonest =
            std::max_element(seen.begin(), seen.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto [r, g, b] = commonest->first;
        ground = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b)};
        // A box of a single colour returns 1, which fails the test: nothing was drawn there, or it
        // can't be told from its ground.
        double best = 1;
        for (const auto& [colour, count] : seen) {
            const auto [cr, cg, cb] = colour;
            best = std::max(best, Contrast({static_cast<Uint8>(cr), static_cast<Uint8>(cg),
                                            static_cast<Uint8>(cb)},
                                           ground));
        }
        return best;
    }
};

TEST_F(ControlsScreenshotTest, EveryWordAndEveryPlaceOnThePageReads) {
    engine.bindings.BindKey(engine::Action::Restart, 0, "F5");
    page().Pick(engine::Action::Cancel, 0);
    // The key goes straight to the capture, without a device event. The frame after it gives the
    // page a turn to handle the result before the next Pick.
    engine.capture.OfferKey("Z");
    Frames(1);
    page().Pick(engine::Action::Help, ScreenControls::PAD_PLACE);
    Frames(1);
    // A position of 0 means the status begins with these words, so the page is known to be
    // listening before the picture is taken.
    ASSERT_EQ(page().statusText->text.find("Press a controller button"), 0u);
    Capture();
    // Keeps this picture under its own name. Without overwrite_existing, copy_file would throw
    // when an earlier run had left one.
    std::filesystem::copy_file(TempFile("frame.png"), TempFile("controls.png"),
                               std::filesystem::copy_options::overwrite_existing);
    int texts = 0;
    for (engine::TextMesh* text : engine.FindObjectsOfType<engine::TextMesh>()) {
        if (text->text.empty()) continue;
        if (!Within(text->transform(), page().transform())) continue;
        SCOPED_TRACE(text->gameObject().name + " \"" + text->text + "\"");
        Rgb ground;
        EXPECT_GE(InkContrast(BoxOf(*text), ground), 4.5) << "on " << ground;
        ++texts;
    }
    // Each face stands out from the page beside it.
    for (engine::Button* button : engine.FindObjectsOfType<engine::Button>()) {
        if (!Within(button->transform(), page().transform())) continue;
        SCOPED_TRACE(button->gameObject().name);
        const engine::Vec3 at =
            engine::Camera::main()->WorldToScreenPoint(button->transform().position());
        // The middle of the button's left edge. For a centre at 300 and a width of 120 at equal
        // scale, x is 240, and the colours compared are at 243 inside and 237 outside. The max
        // keeps the outer one in the picture for a button at the window's edge.
        const int x = static_cast<int>((at.x - button->size.x / 2) * width / engine.screen.width);
        const int y = static_cast<int>(height - at.y * height / engine.screen.height);
        EXPECT_GE(Contrast(At(x + 3, y), At(std::max(0, x - 3), y)), 3.0);
    }
    // Ten names, ten rows of three places, three heads, the title, the status, two buttons.
    EXPECT_GE(texts, engine::kActionCount * 4 + 3);
}

}  // namespace
