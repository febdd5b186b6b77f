/*
 * These tests check how a UI canvas scales its children with the engine's uiScale. The scale is
 * applied to the canvas during a step, so children grow about the canvas's position, and positions
 * and hit areas follow. The asked scale is kept within limits, and a canvas that declares the room
 * it needs, as a size or through a panel, grows only while that still fits the screen.
 */
#include "engine/ui/UiCanvas.h"

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "engine/ui/Button.h"

namespace {

class UiCanvasTest : public EngineFixture {
  protected:
    // A canvas at `anchor` holding a button at `offset` from it.
    engine::Button* ButtonOnCanvas(engine::Vec3 anchor, engine::Vec3 offset,
                                   engine::Vec2 room = {}) {
        engine::GameObject* canvas = engine.CreateObject("canvas");
        canvas->transform().localPosition = anchor;
        // An empty room sets no limit: the first test below reaches scale 2 with it.
        canvas->AddComponent<engine::UiCanvas>()->room = room;
        engine::GameObject* object = engine.CreateObject("button", &canvas->transform());
        object->transform().localPosition = offset;
        auto* button = object->AddComponent<engine::Button>();
        button->size = {100, 40};
        return button;
    }
};

// A button 40 units in from the top right corner keeps to the corner as it grows.
TEST_F(UiCanvasTest, ItemsGrowAboutTheCanvasAndKeepToItsCorner) {
    // The asked scale is held between 0.75 and 2, and a value that is not a number falls back to
    // 1.
    const struct {
        float asked, scale;
    } cases[] = {{1, 1}, {0.75f, 0.75f}, {2, 2}, {0.5f, 0.75f}, {3, 2}, {NAN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        engine.uiScale = c.asked;
        engine::Button* button = ButtonOnCanvas({640, 360, 0}, {-90, -40, 0});
        engine.Step(1.0f / 60);
        EXPECT_FLOAT_EQ(button->transform().lossyScale().x, c.scale);
        // At scale 2 the centre is at 640 - 180 = 460 and half the width is 100, so the right edge
        // is at 560. The points tried below, 558 and 562, lie just either side of it.
        const engine::Vec3 at = button->transform().position();
        EXPECT_FLOAT_EQ(at.x, 640 - 90 * c.scale);
        EXPECT_FLOAT_EQ(at.y, 360 - 40 * c.scale);
        // Hit where it is drawn: its corner stays the same distance, scaled, from the screen's.
        EXPECT_TRUE(button->Contains({640 - 41 * c.scale, 360 - 21 * c.scale, 0}));
        EXPECT_FALSE(button->Contains({640 - 39 * c.scale, 360 - 19 * c.scale, 0}));
        EXPECT_FLOAT_EQ(engine::UiCanvas::ScaleOf(button->transform()), c.scale);
        engine.DestroyImmediate(&button->transform().parent()->gameObject());
    }
}

TEST_F(UiCanvasTest, ACanvasWithRoomGrowsOnlyAsFarAsTheRoomStaysOnTheScreen) {
    // Room may fill 95% of a 1280 by 720 screen, and the tighter side decides. For 880 by 400 the
    // width allows 1216 / 880, about 1.38, and the height 1.71, so 1.38 wins over the asked 2.
    // Room too big even at scale 1 stays at 1 and is not shrunk.
    const struct {
        float asked;
        engine::Vec2 room;
        float scale;
    } cases[] = {
        {2, {880, 400}, 0.95f * 1280 / 880},
        {2, {400, 300}, 2},
        {1.25f, {900, 620}, 0.95f * 720 / 620},
        {0.75f, {880, 400}, 0.75f},
        {1, {2000, 900}, 1},
        {2, {2000, 900}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked << " " << c.room.x << "x" << c.room.y);
        engine.uiScale = c.asked;
        EXPECT_FLOAT_EQ(engine::UiCanvas::ScaleFor(engine, c.room), c.scale);
    }
}

TEST_F(UiCanvasTest, TheScaleFollowsAChangeOnTheNextFrame) {
    engine::Button* button = ButtonOnCanvas({0, 0, 0}, {100, 0, 0});
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(button->transform().position().x, 100);
    engine.uiScale = 1.5f;
    // The canvas picks up the new scale only when a frame runs.
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(button->transform().position().x, 150);
    EXPECT_FLOAT_EQ(engine::UiCanvas::ScaleOf(button->transform()), 1.5f);
}

TEST_F(UiCanvasTest, ARoomPanelResizedAfterItIsBuiltStillFitsTheScreen) {
    engine.uiScale = 2;
    engine::GameObject* canvas = engine.CreateObject("popup");
    auto* panel =
        engine.CreateObject("panel", &canvas->transform())->AddComponent<engine::SpriteRenderer>();
    panel->size = {400, 300};
    canvas->AddComponent<engine::UiCanvas>()->roomPanel = panel;
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(canvas->transform().localScale.x, 2);
    // The canvas reads the panel's size again each frame. The height now limits it: 684 / 660 is
    // about 1.04, against 1216 / 1040, about 1.17, for the width.
    panel->size = {1040, 660};
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(canvas->transform().localScale.x, 0.95f * 720 / 660);
}

}  // namespace
