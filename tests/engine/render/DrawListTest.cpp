/*
 * Builds small scenes in a fresh engine, collects their draw items and compares the names, back to
 * front, with an expected list. The fixture's helpers create one object per call, and Order()
 * turns the result of CollectDrawItems into names, so a test reads as a scene followed by its
 * drawing order. Creation order matters, because it settles ties between items of equal layer and
 * order. No frame runs between building and collecting, so a change to the scene has to show in
 * the list at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    // Filling without a sprite lets the renderer count as something to draw, so the tests need no
    // image. A caller that clears the flag again gets an object that is left out of the list.
    engine::SpriteRenderer* Fill(const std::string& name, const std::string& layer, int order = 0,
                                 engine::Transform* parent = nullptr) {
        auto* r = engine.CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
        r->fillWhenNoSprite = true;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }
    engine::TextMesh* Text(const std::string& name, int order,
                           engine::Transform* parent = nullptr) {
        auto* t = engine.CreateObject(name, parent)->AddComponent<engine::TextMesh>();
        // The object's name doubles as its text. An empty name therefore gives an empty text,
        // which the list skips.
        t->text = name;
        t->sortingOrder = order;
        return t;
    }
    // Names back to front.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const engine::DrawItem& d : engine::CollectDrawItems(engine)) {
            // An item carries one of four pointers, and the first one set gives the component
            // whose object is named. A control's marks share their object with its panel, so "
            // marks" is added to tell the two entries apart.
            const engine::Component* c = d.sprite ? static_cast<const engine::Component*>(d.sprite)
                                         : d.text ? static_cast<const engine::Component*>(d.text)
                                         : d.bar  ? static_cast<const engine::Component*>(d.bar)
                                                 : static_cast<const engine::Component*>(d.control);
            names.push_back(c->gameObject().name + (d.control ? " marks" : ""));
        }
        return names;
    }

    engine::Engine engine;
};

using Names = std::vector<std::string>;

// The expected layers run Default, Board, Units, Icons, Popup, whatever the creation order. The
// unknown layer "Sky" sorts after "default" but before every Board item, even with order 5. The
// two Board items of order 0 keep the order they were created in.
TEST_F(DrawListTest, WorldSortsByLayerThenOrderThenCreation) {
    Fill("popup", "Popup");
    Fill("units", "Units");
    Fill("board late", "Board", 1);
    Fill("board early", "Board", 0);
    Fill("board same order", "Board", 0);
    Fill("icons", "Icons");
    Fill("unknown layer", "Sky", 5);
    Fill("default", "Default", 0);
    EXPECT_EQ(Order(), (Names{"default", "unknown layer", "board early", "board same order",
                              "board late", "units", "icons", "popup"}));
}

// A text or bar without its own layer takes that of a nearby sprite. The cell's text follows its
// parent into Board, the popup's message follows the panel beside it, and the bar finds the hud
// panel one level further up, beside its group. The bare text has no such sprite and comes before
// Board despite its order of 100.
TEST_F(DrawListTest, TextsAndBarsDrawWithTheSpritesTheyAreGroupedWith) {
    engine::SpriteRenderer* cell = Fill("cell", "Board");
    Text("cell text", 100, &cell->transform());
    Fill("unit", "Units");
    Text("bare text", 100);
    // A popup: a root without a picture, its panel and its message side by side under it.
    engine::GameObject* popup = engine.CreateObject("popup");
    Text("popup message", 600, &popup->transform());
    Fill("popup panel", "Popup", 1, &popup->transform());
    engine::GameObject* hud = engine.CreateObject("hud");
    Fill("hud panel", "UI", 0, &hud->transform());
    engine::GameObject* group = engine.CreateObject("group", &hud->transform());
    engine.CreateObject("bar", &group->transform())->AddComponent<engine::ProgressBar>();
    EXPECT_EQ(Order(), (Names{"bare text", "cell", "cell text", "unit", "hud panel", "bar",
                              "popup panel", "popup message"}));
}

TEST_F(DrawListTest, ATextWithItsOwnLayerDrawsThere) {
    Fill("popup panel", "Popup");
    engine::SpriteRenderer* cell = Fill("cell", "Board");
    Text("report", 100, &cell->transform())->sortingLayer = "Popup";
    // Without its own layer it would draw with the cell, under the panel.
    EXPECT_EQ(Order(), (Names{"cell", "popup panel", "report"}));
}

TEST_F(DrawListTest, UiItemsDrawInTheSameOrderAsEverythingElse) {
    auto makeButton = [&](const std::string& name, const std::string& layer, int order) {
        engine::SpriteRenderer* panel = Fill(name, layer, order);
        // The button's own order of 200 must not lift its panel: the hud button still draws under
        // its label of order 1 and under the popup's panel.
        panel->gameObject().AddComponent<engine::Button>()->sortingOrder = 200;
        Text(name + " label", order + 1, &panel->transform());
    };
    makeButton("hud button", "UI", 0);
    Fill("popup panel", "Popup", 1);
    makeButton("popup button", "Popup", 2);
    Fill("board", "Board");
    // A popup's panel covers the screen's buttons although it is no UI item itself.
    EXPECT_EQ(Order(), (Names{"board", "hud button", "hud button label", "popup panel",
                              "popup button", "popup button label"}));
}

// Marks come after the tooltip of order 5, so they top every order used in UI, yet they stay below
// the Popup layer.
TEST_F(DrawListTest, AControlsMarksDrawLastInItsLayerAndOnlyWhenThereIsSomethingToMark) {
    engine::SpriteRenderer* play = Fill("play", "UI");
    auto* playButton = play->gameObject().AddComponent<engine::Button>();
    Text("play label", 1, &play->transform());
    Fill("quit", "UI")->gameObject().AddComponent<engine::Button>();
    Fill("sound", "UI")->gameObject().AddComponent<engine::Toggle>();
    Fill("tooltip", "UI", 5);
    Fill("popup panel", "Popup");
    engine.ui.SetKeyboardNavigation(true);
    engine.ui.SetFocus(playButton);
    // The focused button has a ring and the toggle its box; the other button has nothing.
    EXPECT_EQ(Order(), (Names{"play", "quit", "sound", "play label", "tooltip", "play marks",
                              "sound marks", "popup panel"}));
}

TEST_F(DrawListTest, SkipsWhatIsNotShown) {
    Fill("shown", "Default");
    Fill("inactive", "Default")->gameObject().SetActive(false);
    Fill("disabled", "Default")->SetEnabled(false);
    Fill("no picture and no fill", "Default")->fillWhenNoSprite = false;
    Text("", 100);
    // The child stays active itself and must vanish only because its parent is inactive.
    engine::SpriteRenderer* parent = Fill("hidden parent", "Default");
    Fill("child of hidden", "Default", 0, &parent->transform());
    parent->gameObject().SetActive(false);
    engine.Destroy(&Fill("destroyed", "Default")->gameObject());
    EXPECT_EQ(Order(), (Names{"shown"}));
}

}  // namespace
