/*
 * Builds small scenes and checks which components the draw list takes up and in what order. Fill
 * and Text create objects under telling names, and Order turns the collected list back into those
 * names, so an expectation reads as a picture from back to front. Nothing is drawn and the engine
 * is not stepped: the list comes straight from the scene as it stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "platform/sdl/DrawList.h"

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    engine::SpriteRenderer* Fill(const std::string& name, const std::string& layer, int order = 0,
                                 engine::Transform* parent = nullptr) {
        auto* r = engine.CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
        // Without a picture a sprite is listed only if it may be filled, so the helper switches
        // that on.
        r->fillWhenNoSprite = true;
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }
    engine::TextMesh* Text(const std::string& name, int order,
                           engine::Transform* parent = nullptr) {
        auto* t = engine.CreateObject(name, parent)->AddComponent<engine::TextMesh>();
        // The text doubles as the object's name; an empty one is left out of the list.
        t->text = name;
        t->sortingOrder = order;
        return t;
    }
    // Names back to front.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const platform::DrawItem& d : platform::CollectDrawItems(engine)) {
            // An item points to its component through one of three members, the bar being what
            // remains when the other two are null. The casts give the branches one common type,
            // which the conditional operator needs.
            const engine::Component* c = d.sprite ? static_cast<const engine::Component*>(d.sprite)
                                         : d.text ? static_cast<const engine::Component*>(d.text)
                                                  : static_cast<const engine::Component*>(d.bar);
            names.push_back(c->gameObject().name);
        }
        return names;
    }

    engine::Engine engine;
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, WorldSortsByLayerThenOrderThenCreation) {
    // Created out of drawing order, so creation order alone can't give the expected list. It
    // decides only between the two board sprites of order 0.
    Fill("popup", "Popup");
    Fill("units", "Units");
    Fill("board late", "Board", 1);
    Fill("board early", "Board", 0);
    Fill("board same order", "Board", 0);
    Fill("icons", "Icons");
    // An unknown layer ranks with "Default": this one comes after the default sprite because 5 is
    // above 0, but still before the board.
    Fill("unknown layer", "Sky", 5);
    Fill("default", "Default", 0);
    EXPECT_EQ(Order(), (Names{"default", "unknown layer", "board early", "board same order",
                              "board late", "units", "icons", "popup"}));
}

TEST_F(DrawListTest, TextsAndBarsTakeTheLayerOfTheSpriteAboveThem) {
    engine::SpriteRenderer* cell = Fill("cell", "Board");
    Text("cell text", 100, &cell->transform());
    Fill("unit", "Units");
    // With no sprite above it this text joins the "UI" layer, where 100 puts it before the bar's
    // 150 and the panel's 200. The cell's text has the same 100, but counts it within "Board".
    Text("bare text", 100);
    Fill("ui panel", "UI", 200);
    engine.CreateObject("bar")->AddComponent<engine::ProgressBar>();  // order 150, "UI"
    Fill("popup", "Popup");
    // The cell's text sits on the board, under the units; a bare text is an overlay.
    EXPECT_EQ(Order(), (Names{"cell", "cell text", "unit", "bare text", "bar", "ui panel", "popup"}));
}

TEST_F(DrawListTest, UiItemsDrawAfterTheWorldInTheirOwnOrder) {
    // A Button takes its panel and label out of the layer sorting: they follow even "Popup",
    // ordered by the button's own number. A label stays right behind its panel, so for two buttons
    // of 200 the later panel covers the earlier label where they overlap.
    auto makeButton = [&](const std::string& name, int order) {
        engine::SpriteRenderer* panel = Fill(name, "UI");
        panel->gameObject().AddComponent<engine::Button>()->sortingOrder = order;
        Text(name + " label", 1, &panel->transform());
    };
    makeButton("top button", 300);
    makeButton("low button", 200);
    makeButton("low button later", 200);
    Fill("popup backdrop", "Popup");
    Fill("board", "Board");
    EXPECT_EQ(Order(), (Names{"board", "popup backdrop", "low button", "low button label",
                              "low button later", "low button later label", "top button",
                              "top button label"}));
}

TEST_F(DrawListTest, SkipsWhatIsNotShown) {
    Fill("shown", "Default");
    Fill("inactive", "Default")->gameObject().SetActive(false);
    Fill("disabled", "Default")->SetEnabled(false);
    Fill("no picture and no fill", "Default")->fillWhenNoSprite = false;
    Text("", 100);
    engine::SpriteRenderer* parent = Fill("hidden parent", "Default");
    // Active itself, but hidden through its parent, which is switched off after the child is made.
    Fill("child of hidden", "Default", 0, &parent->transform());
    parent->gameObject().SetActive(false);
    // Must be gone from the list at once, with no engine step in between.
    engine.Destroy(&Fill("destroyed", "Default")->gameObject());
    EXPECT_EQ(Order(), (Names{"shown"}));
}

}  // namespace
