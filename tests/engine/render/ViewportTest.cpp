#include <gtest/gtest.h>

#include "engine/render/Viewport.h"

namespace {

using engine::Viewport;
using engine::WindowToScreen;

TEST(Viewport, SameShapeFillsTheOutput) {
    const engine::Viewport v = engine::Viewport::Fit(2560, 1440, 1280, 720);
    EXPECT_FLOAT_EQ(v.scale, 2);
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, 0);
    // Screen points grow upward from the bottom; output pixels downward from the top.
    EXPECT_FLOAT_EQ(v.OutputX(100), 200);
    EXPECT_FLOAT_EQ(v.OutputY(100), 1240);
}

TEST(Viewport, OtherShapesGetBars) {
    const engine::Viewport wide = engine::Viewport::Fit(1920, 720, 1280, 720);
    EXPECT_FLOAT_EQ(wide.scale, 1);
    EXPECT_FLOAT_EQ(wide.x, 320);
    EXPECT_FLOAT_EQ(wide.y, 0);

    const engine::Viewport tall = engine::Viewport::Fit(1280, 1000, 1280, 720);
    EXPECT_FLOAT_EQ(tall.scale, 1);
    EXPECT_FLOAT_EQ(tall.x, 0);
    EXPECT_FLOAT_EQ(tall.y, 140);
    EXPECT_FLOAT_EQ(tall.OutputY(0), 860);
}

TEST(Viewport, WindowPointsMapToScreenPoints) {
    // A high-density window: 1280 x 720 points, 2560 x 1440 pixels.
    const engine::Viewport dense = engine::Viewport::Fit(2560, 1440, 1280, 720);
    const engine::Vec2 p = engine::WindowToScreen(dense, 1280, 720, 2560, 1440, 100, 620);
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 100);

    // Bars on the sides: the left bar lies left of the screen.
    const engine::Viewport wide = engine::Viewport::Fit(1920, 720, 1280, 720);
    const engine::Vec2 q = engine::WindowToScreen(wide, 1920, 720, 1920, 720, 320, 720);
    EXPECT_FLOAT_EQ(q.x, 0);
    EXPECT_FLOAT_EQ(q.y, 0);
    EXPECT_LT(engine::WindowToScreen(wide, 1920, 720, 1920, 720, 100, 0).x, 0);

    // A small window shows the whole screen scaled down.
    const engine::Viewport small = engine::Viewport::Fit(640, 360, 1280, 720);
    const engine::Vec2 r = engine::WindowToScreen(small, 640, 360, 640, 360, 320, 180);
    EXPECT_FLOAT_EQ(r.x, 640);
    EXPECT_FLOAT_EQ(r.y, 360);
}

}  // namespace
