/*
 * Checks the conversions between pointer, screen, viewport and world coordinates in ScreenHelper.
 * Tests that need a camera add one to the fixture's engine; the pointer and overlay helpers are
 * not handed it and have to find it themselves. The expected numbers rest on a 1280 by 720 screen
 * on which one world unit covers one pixel for the orthographic camera, with the world origin in
 * the middle. Tests that need another size overwrite engine.screen.
 */
#include "support/ScreenHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "../engine/EngineFixture.h"

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class ScreenHelperTest : public EngineFixture {
  protected:
    engine::Camera* AddCamera(engine::Vec3 at) {
        engine::GameObject* eye = engine.CreateObject("camera");
        eye->transform().localPosition = at;
        return eye->AddComponent<engine::Camera>();
    }
    // The frame that follows lets the engine take in the fed position before a test reads it.
    void Pointer(engine::Vec2 p) {
        engine.inputFeed.SetPointer(p);
        Frames(1);
    }
};

TEST_F(ScreenHelperTest, MouseInViewRectNeedsACameraAndAPointerOnScreen) {
    // This point lies on the screen, so the missing camera is the sole reason for the false
    // result.
    Pointer({10, 10});
    EXPECT_FALSE(ScreenHelper::MouseInCameraViewRect());
    AddCamera({0, 0, -10});
    struct Case {
        engine::Vec2 pointer;
        bool inside;
    };
    // The edges count as inside: 0 and 1280 by 720 pass, one pixel beyond on either axis fails.
    for (const Case& c : {Case{{0, 0}, true}, Case{{1280, 720}, true}, Case{{640, 360}, true},
                          Case{{-1, 10}, false}, Case{{10, -1}, false}, Case{{1281, 10}, false},
                          Case{{10, 721}, false}}) {
        Pointer(c.pointer);
        EXPECT_EQ(ScreenHelper::MouseInCameraViewRect(), c.inside)
            << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(ScreenHelperTest, HalfSizesFollowTheScreen) {
    engine.screen = {1920, 1080};
    EXPECT_FLOAT_EQ(ScreenHelper::halfWidth(), 960);
    EXPECT_FLOAT_EQ(ScreenHelper::halfHeight(), 540);
    EXPECT_EQ(ScreenHelper::center(), (engine::Vec3{960, 540, 0}));
}

TEST_F(ScreenHelperTest, OverlayPlacesRelativeToTheScreenMiddle) {
    AddCamera({0, 0, -10});
    engine::Transform& label = engine.CreateObject("label")->transform();
    ScreenHelper::OverlayUIElement(label, {100, 50, 0});
    // The z of 10 is the distance from the camera at -10 to the point at 0.
    ExpectNear(label.localPosition, {100, 50, 10});
    ScreenHelper::OverlayUIElement(label, {100, 50, 0}, {5, -5}, false);
    ExpectNear(label.localPosition, {105, 45, 10});

    // On a screen twice as high the same world point is twice as far out in pixels; the
    // constrained layout brings it back to a 720-pixel-high frame.
    engine.screen = {2560, 1440};
    ScreenHelper::OverlayUIElement(label, {100, 50, 0}, {10, 10}, true);
    // The offset is added before the scaling by 720 / 1440, so it shrinks too: (200 + 10) * 0.5 =
    // 105, not 200 * 0.5 + 10 = 110.
    EXPECT_NEAR(label.localPosition.x, (200 + 10) * 0.5f, 1e-3f);
    EXPECT_NEAR(label.localPosition.y, (100 + 10) * 0.5f, 1e-3f);
}

TEST_F(ScreenHelperTest, OrthographicDepthMapsNearToFarOntoTheClipRange) {
    engine::Camera* camera = AddCamera({0, 0, 0});
    camera->nearClipPlane = 0;
    camera->farClipPlane = 100;
    struct Case {
        float depth, normalized;
    };
    // With planes at 0 and 100 the value is (2 * depth - 100) / 100, so 50 gives 0, 75 gives 0.5
    // and 100 gives 1.
    for (const Case& c : {Case{50, 0}, Case{75, 0.5f}, Case{100, 1}}) {
        const engine::Vec3 v =
            ScreenHelper::WorldToNormalizedViewportPoint(*camera, {0, 0, c.depth});
        EXPECT_NEAR(v.z, c.normalized, 1e-5f) << c.depth;
    }
    // The near half would be negative; it is held at the smallest positive value.
    const engine::Vec3 near = ScreenHelper::WorldToNormalizedViewportPoint(*camera, {0, 0, 10});
    // Unclamped, depth 10 would give (20 - 100) / 100 = -0.8.
    EXPECT_EQ(near.z, std::numeric_limits<float>::denorm_min());

    // Expected viewport: 320 / 1280 + 0.5 = 0.75 and -180 / 720 + 0.5 = 0.25. The depth of 75 lies
    // in the far half, since a clamped depth could not be turned back into its world point.
    const engine::Vec3 world = {320, -180, 75};
    const engine::Vec3 v = ScreenHelper::WorldToNormalizedViewportPoint(*camera, world);
    EXPECT_NEAR(v.x, 0.75f, 1e-5f);
    EXPECT_NEAR(v.y, 0.25f, 1e-5f);
    const engine::Vec3 back = ScreenHelper::NormalizedViewportToWorldPoint(*camera, v);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
}

TEST_F(ScreenHelperTest, PerspectiveDepthFollowsTheProjectionAndInverts) {
    engine::Camera* camera = AddCamera({0, 0, 0});
    camera->orthographic = false;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 3;
    // (f + n) / (f - n) = 2 and -2fn / (f - n) = -3: z = 2 - 3 / depth.
    struct Case {
        float depth, normalized;
    };
    // Depth 1.2 gives 2 - 2.5 = -0.5, which stands for the near part that the forward conversion
    // clamps.
    for (const Case& c : {Case{1.2f, 2 - 3 / 1.2f}, Case{1.5f, 0}, Case{2, 0.5f}, Case{3, 1}}) {
        const engine::Vec3 v =
            ScreenHelper::WorldToNormalizedViewportPoint(*camera, {0, 0, c.depth});
        EXPECT_NEAR(v.z, std::max(c.normalized, 0.0f), 1e-5f) << c.depth;
        // The inverse gets the unclamped value and must accept negatives: 3 / (2 + 0.5) = 1.2.
        const engine::Vec3 back =
            ScreenHelper::NormalizedViewportToWorldPoint(*camera, {0.5f, 0.5f, c.normalized});
        EXPECT_NEAR(back.z, c.depth, 1e-4f) << c.depth;
    }
}

}  // namespace
