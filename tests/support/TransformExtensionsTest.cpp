/*
 * Checks the helpers that read and set single coordinates of a transform, instantiate templates,
 * test visibility and find objects by name. The fixture hangs a child under a parent that is
 * moved, turned and scaled, so any mix-up of local and world space gives a wrong number. Template
 * tests use a marker with a pose of its own, which the helpers must replace. Positions are
 * compared with a small tolerance because they pass through rotations.
 */
#include "support/TransformExtensions.h"

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformExtensionsTest : public EngineFixture {
  protected:
    // The child's world position works out as (10, 22, 0): its local (1, 0) is scaled to (2, 0),
    // turned by 90 degrees to (0, 2) and moved by (10, 20).
    TransformExtensionsTest() {
        parent.localPosition = {10, 20, 0};
        parent.localEulerAngles = {0, 0, 90};
        parent.localScale = {2, 2, 1};
        child.SetParent(&parent, false);
        child.localPosition = {1, 0, 0};
    }
    engine::Transform& parent = engine.CreateObject("parent")->transform();
    engine::Transform& child = engine.CreateObject("child")->transform();
    // Position 7 and angle 33 occur nowhere else in the expected results, so a pose left over from
    // the template is noticed.
    engine::Template marker = [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("marker");
        object->transform().localPosition = {7, 7, 7};
        object->transform().localEulerAngles = {0, 0, 33};
        return object;
    };
};

TEST_F(TransformExtensionsTest, WorldSettersChangeOneCoordinateUnderATurnedParent) {
    ExpectNear(child.position(), {10, 22, 0});
    // Under the quarter turn a step along world x is a step along the child's local y: reaching x
    // = 5 changes its local position from (1, 0) to (1, 2.5). Writing 5 straight into the local x
    // would move the child in world y.
    TransformExtensions::SetPositionX(child, 5);
    ExpectNear(child.position(), {5, 22, 0});
    TransformExtensions::SetPositionY(child, -1);
    ExpectNear(child.position(), {5, -1, 0});
    TransformExtensions::SetPositionZ(child, 3);
    ExpectNear(child.position(), {5, -1, 3});
    EXPECT_NEAR(TransformExtensions::GetPositionX(child), 5, 1e-3f);
    EXPECT_NEAR(TransformExtensions::GetPositionY(child), -1, 1e-3f);
    EXPECT_NEAR(TransformExtensions::GetPositionZ(child), 3, 1e-3f);
}

TEST_F(TransformExtensionsTest, LocalSettersChangeOneLocalCoordinate) {
    TransformExtensions::SetLocalPositionX(child, 4);
    TransformExtensions::SetLocalPositionY(child, 5);
    TransformExtensions::SetLocalPositionZ(child, 6);
    EXPECT_EQ(child.localPosition, (engine::Vec3{4, 5, 6}));
}

TEST_F(TransformExtensionsTest, InstantiateAsChildSitsOnItsParentUnturned) {
    engine::GameObject* copy = TransformExtensions::InstantiateAsChild(child, marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &child);
    ExpectNear(copy->transform().position(), child.position());
    // The parent chain is turned by 90 degrees and scaled by 2, so the copy's local rotation and
    // scale must cancel both.
    EXPECT_NEAR(copy->transform().worldRotationZ(), 0, 1e-4f);
    EXPECT_NEAR(copy->transform().lossyScale().x, 1, 1e-4f);

    engine::GameObject* loose = TransformExtensions::InstantiateAtLocation(child, marker);
    ASSERT_NE(loose, nullptr);
    // The second helper uses the child just as a place: the object stays at the top level, with
    // its rotation reset to exactly zero.
    EXPECT_EQ(loose->transform().parent(), nullptr);
    ExpectNear(loose->transform().position(), child.position());
    EXPECT_EQ(loose->transform().localEulerAngles, (engine::Vec3{}));
}

TEST_F(TransformExtensionsTest, InstantiateByUnknownNameGivesNone) {
    // The overload that takes a string looks the template up by name; a failed lookup is logged
    // and returns null instead of throwing.
    EXPECT_EQ(TransformExtensions::InstantiateAsChild(child, std::string("Missing")), nullptr);
    EXPECT_TRUE(Logged("Unknown template \"Missing\""));
}

TEST_F(TransformExtensionsTest, WithinViewportNeedsXAndYInsideAndDepthAhead) {
    engine::GameObject* eye = engine.CreateObject("camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform().localPosition = {0, 0, -10};
    struct Case {
        engine::Vec3 position;
        bool inside;
    };
    // The edges at 640 and 360 count as inside. Depth is z + 10 for this camera, so z = -10 gives
    // 0 and still passes, while -11 gives -1 and fails.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},     {{640, 360, 0}, true}, {{-640, -360, 0}, true}, {{641, 0, 0}, false},
        {{0, -361, 0}, false}, {{0, 0, -10}, true},   {{0, 0, -11}, false},
    };
    engine::Transform& probe = engine.CreateObject("probe")->transform();
    for (const Case& c : cases) {
        probe.localPosition = c.position;
        EXPECT_EQ(TransformExtensions::IsTransformWithinCameraViewport(probe, *camera), c.inside)
            << c.position.x << "," << c.position.y << "," << c.position.z;
    }
    probe.localPosition = {320, 0, 0};
    TransformExtensions::IsTransformWithinCameraViewport(probe, *camera);
    // The viewport point of the latest call stays in a static member: x is 320 / 1280 + 0.5 =
    // 0.75, and z is the plain distance of 10 from the camera, not a normalised depth.
    ExpectNear(TransformExtensions::point, {0.75f, 0.5f, 10});
}

TEST_F(TransformExtensionsTest, LocateTransformFindsTheFirstActiveObjectOfThatName) {
    engine::GameObject* asleep = engine.CreateObject("target");
    asleep->SetActive(false);
    EXPECT_EQ(TransformExtensions::LocateTransform("target"), nullptr);
    // The inactive object was created first, so it must be passed over rather than end the search.
    engine::GameObject* awake = engine.CreateObject("target");
    EXPECT_EQ(TransformExtensions::LocateTransform("target"), &awake->transform());
    EXPECT_EQ(TransformExtensions::LocateTransform("nobody"), nullptr);
}

// Needs no engine. GoogleTest does not allow TEST and TEST_F to share a suite name, hence the
// separate one.
TEST(TransformExtensionsFarTest, FarVector3) {
    EXPECT_EQ(TransformExtensions::FarVector3(), (engine::Vec3{100000, 100000, 100000}));
}

}  // namespace
