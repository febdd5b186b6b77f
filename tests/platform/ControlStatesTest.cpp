/*
 * Draws buttons, toggles and a scrollbar in a window and measures from captured pixels whether
 * their states can be told apart and their labels read. Mouse() puts events on SDL's queue, Shot()
 * steps one frame and captures it, and later At() calls read from that same capture. Colours are
 * then compared by Contrast(), which looks at luminance only, so two different hues of equal
 * brightness count as the same.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "support/UiFactory.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(Rgb c) {
    // Undoes the sRGB curve, so that channels are weighed by light and not by their stored value:
    // 255 gives 1, while 128 gives only about 0.216. Channels up to 10 fall on the straight part
    // near black.
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has a luminance of 1 and black of 0.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter and the
    // result is at least 1. The 0.05 keeps the division finite for black: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The engine's own background, and the faces the game gives its buttons.
const engine::Color kBackground{0.08f, 0.09f, 0.11f, 1};
struct Face {
    const char* name;
    engine::Color color;
};
const std::vector<Face> kFaces = {
    {"menu button", {0.13f, 0.2f, 0.24f, 0.92f}},
    {"popup button", {0.22f, 0.34f, 0.38f, 1}},
};

// A 200 x 60 control at the centre: output pixels 540 to 740 across, 330 to 390 down.
class ControlStatesTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        camera->backgroundColor = kBackground;
    }
    // Builds a bare control without UiFactory, so the face has exactly the given colour and no
    // label covers the sampled pixels. The panel and the control sit on one object with the same
    // size, so the area that reacts is the area drawn. T must be a component with a size.
    template <class T>
    T* Control(const std::string& name, engine::Color face) {
        engine::GameObject* o = engine.CreateObject(name);
        auto* panel = o->AddComponent<engine::SpriteRenderer>();
        // No sprite is set, so the panel needs this to be drawn as a plain rectangle of its
        // colour.
        panel->fillWhenNoSprite = true;
        panel->size = {200, 60};
        panel->color = face;
        panel->sortingLayer = "UI";
        auto* control = o->AddComponent<T>();
        control->size = {200, 60};
        return control;
    }
    // Only queues the event; nothing reacts before the step in the next Shot(). SDL_Event is a
    // union, so the coordinates have to go into the member that belongs to the type.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Runs a single step, so whatever was queued has to show on the very next frame.
    Rgb Shot(int x, int y) {
        engine.Step(1.0f / 60);
        Capture();
        return At(x, y);
    }
};

TEST_F(ControlStatesTest, HoveredControlsAreFramedAndPressedFacesDarker) {
    for (const bool toggle : {false, true}) {
        for (const Face& face : kFaces) {
            SCOPED_TRACE(std::string(toggle ? "toggle" : "button") + " on a " + face.name);
            engine::UiItem* control =
                toggle
                    ? static_cast<engine::UiItem*>(Control<engine::Toggle>(face.name, face.color))
                    : Control<engine::Button>(face.name, face.color);
            // The middle of the face, and its left edge.
            Mouse(SDL_MOUSEMOTION, 100, 100);
            // Shot() has to come first: the declarations run from left to right, so At() reads the
            // edge from the new picture. Column 540 is the leftmost of the control, 640 - 100.
            const Rgb idle = Shot(600, 360), idleEdge = At(540, 360);
            Mouse(SDL_MOUSEMOTION, 600, 360);
            const Rgb hovered = Shot(600, 360), hoveredEdge = At(540, 360);
            Mouse(SDL_MOUSEBUTTONDOWN, 600, 360);
            const Rgb pressed = Shot(600, 360), pressedEdge = At(540, 360);
            Mouse(SDL_MOUSEBUTTONUP, 600, 360);
            const Rgb released = Shot(600, 360);
            EXPECT_TRUE(Near(released, hovered, 1)) << "hovered again once let go " << released;

            EXPECT_TRUE(Near(hovered, idle, 1)) << "the face itself stays " << hovered;
            EXPECT_GE(Contrast(hoveredEdge, idleEdge), 3.0) << hoveredEdge << " " << idleEdge;
            EXPECT_GE(Contrast(pressedEdge, idleEdge), 3.0) << "still framed " << pressedEdge;
            // Contrast() has no direction, so a check of its own is needed to show that the
            // pressed face is the darker one.
            EXPECT_LT(Luminance(pressed), Luminance(idle)) << pressed << " " << idle;
            // Small enough a step that the state does not shout, large enough to be seen.
            EXPECT_GE(Contrast(pressed, idle), 1.25) << pressed << " " << idle;
            // The next control goes to the same spot, so this one has to be gone at once and not
            // at some later frame.
            engine.DestroyImmediate(&control->gameObject());
        }
    }
}

TEST_F(ControlStatesTest, TheGamesButtonsKeepTheirLabelsReadableInEveryState) {
    UiFactory::Button(engine, "button", "Undo", {0, 0, 0}, {200, 60}, nullptr);
    struct Seen {
        const char* state;
        Rgb face, edge;
        double label = 1;  // the most distinct pixel of the middle, against the face
    };
    auto look = [&](const char* state) {
        // A braced list is evaluated in order, so the edge comes from the picture just taken. The
        // face is read at 548, to the left of the span scanned for the label.
        Seen seen{state, Shot(548, 360), At(540, 360)};
        // Scans 160 by 40 pixels and keeps the highest contrast. That finds the solid core of a
        // letter, where an average would be pulled down by the bare face and the blended rims of
        // the strokes.
        for (int y = 340; y < 380; ++y) {
            for (int x = 560; x < 720; ++x)
                seen.label = std::max(seen.label, Contrast(At(x, y), seen.face));
        }
        return seen;
    };
    Mouse(SDL_MOUSEMOTION, 100, 100);
    const Seen idle = look("idle");
    Mouse(SDL_MOUSEMOTION, 600, 360);
    const Seen hovered = look("hovered");
    // Seen on the very frame the button goes down.
    Mouse(SDL_MOUSEBUTTONDOWN, 600, 360);
    const Seen pressed = look("pressed");
    Mouse(SDL_MOUSEBUTTONUP, 600, 360);

    for (const Seen& seen : {idle, hovered, pressed}) {
        SCOPED_TRACE(seen.state);
        RecordProperty(std::string(seen.state) + " label", std::to_string(seen.label));
        // Text has to reach 4.5, while the frames below need only 3.0.
        EXPECT_GE(seen.label, 4.5) << "on " << seen.face;
    }
    EXPECT_GE(Contrast(hovered.edge, idle.edge), 3.0) << hovered.edge << " " << idle.edge;
    EXPECT_GE(Contrast(pressed.edge, idle.edge), 3.0) << pressed.edge << " " << idle.edge;
    EXPECT_GE(Contrast(pressed.face, idle.face), 1.25) << pressed.face << " " << idle.face;
}

TEST_F(ControlStatesTest, TheFocusRingStandsOutFromTheFaceAndTheBackground) {
    engine.ui.SetKeyboardNavigation(true);
    for (const Face& face : kFaces) {
        for (const bool hover : {false, true}) {
            SCOPED_TRACE(std::string(face.name) + (hover ? ", hovered" : ""));
            engine::Button* button = Control<engine::Button>(face.name, face.color);
            // With hover this gives (600, 100 + 260), so 600, 360 on the control; without it the
            // pointer rests at 100, 100, far outside.
            Mouse(SDL_MOUSEMOTION, hover ? 600 : 100, 100 + (hover ? 260 : 0));
            engine.ui.SetFocus(button);
            Shot(0, 0);
            // Along the top edge and the left one: the ring, just inside it, just outside.
            const std::vector<std::array<Rgb, 3>> samples = {
                {At(640, 328), At(640, 332), At(640, 324)},
                {At(538, 360), At(542, 360), At(534, 360)},
            };
            // The face begins at 540 across and 330 down. The ring is therefore read 2 pixels
            // outside it, the face 2 pixels inside, and the background 6 pixels outside.
            for (const auto& [ring, inside, outside] : samples) {
                EXPECT_GE(Contrast(ring, inside), 3.0) << ring << " " << inside;
                EXPECT_GE(Contrast(ring, outside), 3.0) << ring << " " << outside;
            }
            engine.ui.SetFocus(nullptr);
            EXPECT_TRUE(Near(Shot(640, 328), At(640, 324))) << "no ring without focus";
            engine.DestroyImmediate(&button->gameObject());
        }
    }
}

TEST_F(ControlStatesTest, TogglesAndScrollbarsShowTheirValue) {
    const engine::Color face = kFaces[0].color;
    auto* toggle = Control<engine::Toggle>("toggle", face);
    // The check box sits in the right end: 30 pixels square, 15 in from the edge.
    const Rgb off = Shot(710, 360);
    // The control ends at 740, so 740 - 15 - 15 = 710 is the middle of the box, the pixel read
    // both before and after the switch.
    toggle->SetIsOn(true);
    const Rgb on = Shot(710, 360);
    EXPECT_GE(Contrast(on, off), 3.0) << on << " " << off;
    toggle->SetIsOn(false);
    // The box begins at 740 - 15 - 30 = 695, so column 696 lies on its frame, and 600 is plain
    // face.
    EXPECT_GE(Contrast(Shot(696, 360), At(600, 360)), 3.0) << "the box's frame shows when off";
    engine.DestroyImmediate(&toggle->gameObject());

    auto* volume = Control<engine::Scrollbar>("volume", face);
    volume->SetValue(0.75f);
    Shot(0, 0);
    // The fill runs to the handle three quarters along; the groove beyond is dimmer.
    const Rgb filled = At(560, 360), beyond = At(730, 360), handle = At(684, 360);
    EXPECT_GE(Contrast(filled, beyond), 3.0) << filled << " " << beyond;
    EXPECT_GE(Contrast(handle, At(684, 338)), 3.0) << "the handle stands above the groove";
    // Moves the handle and the fill to the left of 684. The same pixel must now match the groove
    // colour saved from the first picture.
    volume->SetValue(0.25f);
    EXPECT_TRUE(Near(Shot(684, 360), beyond)) << "past the fill now " << At(684, 360);
}

}  // namespace
