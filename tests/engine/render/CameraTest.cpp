/*
 * Checks the mapping between screen pixels and world points, in both directions, for orthographic
 * and perspective cameras, and how screen shape, roll and viewport change it. Expected values are
 * worked out by hand from the view size, mostly for a 1280x720 screen with its origin at the
 * bottom left and z as the distance ahead of the camera. The tests set the camera's fields and ask
 * at once without running a frame, so the mapping must follow the fields directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TestNames.h"

namespace velbrook::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Settings not passed here stay as MainCamera leaves them; the orthographic tests count on a half
// height of 5. The reference is good only as long as the world is.
Camera& MakeCamera(TestWorld& w, bool orthographic, Vector3 at) {
  Camera& c = MainCamera(w);
  c.orthographic = orthographic;
  c.transform().SetPosition(at);
  return c;
}

class OrthographicAtDepth : public ::testing::TestWithParam<float> {};

TEST_P(OrthographicAtDepth, ScreenCornersMapToTheViewEdgesAtThatDepth) {
  float d = GetParam();
  TestWorld w;
  Camera& c = MakeCamera(w, true, {1, 2, -10});
  // Half the view is 5 units high and 5 * 1280 / 720 = 8.89 wide. Around the camera at y = 2 that
  // puts the edges at -3 and 7, whatever the depth.
  float halfWidth = 5.0f * 1280 / 720;
  ExpectNear(c.ScreenToWorldPoint({640, 360, d}), {1, 2, -10 + d}, 1e-4f, "centre");
  ExpectNear(c.ScreenToWorldPoint({0, 0, d}), {1 - halfWidth, -3, -10 + d}, 1e-4f, "bottom left");
  ExpectNear(c.ScreenToWorldPoint({1280, 720, d}), {1 + halfWidth, 7, -10 + d}, 1e-4f, "top right");
  // The tolerance is looser on the way back because the result is in pixels, not world units.
  ExpectNear(c.WorldToScreenPoint({1 + halfWidth, 7, -10 + d}), {1280, 720, d}, 1e-3f, "back");
  EXPECT_NEAR(c.WorldUnitsPerPixel(d), 10.0f / 720, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Depths, OrthographicAtDepth, ::testing::Values(0.5f, 10.0f, 250.0f),
                         [](const auto& info) { return NameFromNumber(info.param); });

class PerspectiveAtDepth : public ::testing::TestWithParam<float> {};

TEST_P(PerspectiveAtDepth, TheViewWidensWithDistance) {
  float d = GetParam();
  TestWorld w;
  Camera& c = MakeCamera(w, false, {0, 0, -10});
  c.fieldOfView = 60;
  // The field of view is the full vertical angle, so half of 60 degrees reaches the top edge: at
  // depth 10 that is 5.77 units up and 10.26 across.
  float halfHeight = d * std::tan(30 * math::kDeg2Rad);
  float halfWidth = halfHeight * 1280 / 720;
  ExpectNear(c.ScreenToWorldPoint({640, 360, d}), {0, 0, -10 + d}, 1e-4f, "centre");
  // The tolerance grows with the depth, as the coordinates and their rounding errors do.
  ExpectNear(c.ScreenToWorldPoint({1280, 720, d}), {halfWidth, halfHeight, -10 + d}, 1e-3f * d,
             "top right");
  // This point lies halfway from the centre to the left edge and halfway to the top, so it shows
  // that the mapping is linear between the edges.
  ExpectNear(c.ScreenToWorldPoint({320, 540, d}), {-halfWidth / 2, halfHeight / 2, -10 + d},
             1e-3f * d, "quarter");
  ExpectNear(c.WorldToScreenPoint({halfWidth, -halfHeight, -10 + d}), {1280, 0, d}, 1e-2f, "back");
  EXPECT_NEAR(c.WorldUnitsPerPixel(d), 2 * halfHeight / 720, 1e-5f * d);
}

INSTANTIATE_TEST_SUITE_P(Depths, PerspectiveAtDepth, ::testing::Values(1.0f, 10.0f, 100.0f),
                         [](const auto& info) { return NameFromNumber(info.param); });

// A screen narrower than 16:9 keeps the designed half width of 8 and gains height: 4:3 gives 8 * 3
// / 4 = 6. A wider one keeps the half height of 4.5 and gains width: 20:9 gives 4.5 * 20 / 9 = 10.
struct ScreenShape {
  const char* name;
  Vector2 screen;
  // Half the world in view at the design aspect 16:9 and orthographic size 4.5.
  float halfWidth, halfHeight;
};

class DesignFit : public ::testing::TestWithParam<ScreenShape> {};

// The designed 16 by 9 rectangle stays in view edge to edge in one direction, with room to spare
// in the other.
TEST_P(DesignFit, TheDesignedRectangleFitsEveryScreenShape) {
  const ScreenShape& shape = GetParam();
  TestWorld w({.screen = shape.screen});
  Camera& c = MakeCamera(w, true, {1, 2, -10});
  c.orthographicSize = 4.5f;
  c.designAspect = 16.0f / 9;
  ExpectNear(c.ScreenToWorldPoint({0, 0, 10}), {1 - shape.halfWidth, 2 - shape.halfHeight, 0},
             1e-3f, "bottom left");
  ExpectNear(c.ScreenToWorldPoint({shape.screen.x, shape.screen.y, 10}),
             {1 + shape.halfWidth, 2 + shape.halfHeight, 0}, 1e-3f, "top right");
  ExpectNear(c.WorldToScreenPoint({1, 2 + shape.halfHeight, 0}),
             {shape.screen.x / 2, shape.screen.y, 10}, 1e-2f, "back");
  EXPECT_NEAR(c.WorldUnitsPerPixel(10), 2 * shape.halfHeight / shape.screen.y, 1e-6f);

  c.orthographic = false;
  c.fieldOfView = 60;
  // In perspective it is the tangent of the half angle that is scaled, not the angle. For 4:3 the
  // factor is 6 / 4.5 = 1.33, so 0.577 becomes 0.770; for 16:9 and wider it is 1.
  float tanHalf = std::tan(30 * math::kDeg2Rad) * shape.halfHeight / 4.5f;
  ExpectNear(c.ScreenToWorldPoint({shape.screen.x, shape.screen.y, 10}),
             {1 + 10 * tanHalf * shape.screen.x / shape.screen.y, 2 + 10 * tanHalf, 0}, 1e-3f,
             "perspective top right");
}

INSTANTIATE_TEST_SUITE_P(Shapes, DesignFit,
                         ::testing::Values(ScreenShape{"4:3", {2048, 1536}, 8, 6},
                                           ScreenShape{"16:9", {1280, 720}, 8, 4.5f},
                                           ScreenShape{"20:9", {2400, 1080}, 10, 4.5f},
                                           ScreenShape{"21:9", {2520, 1080}, 10.5f, 4.5f}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names may not contain a colon, so "4:3" becomes "Aspect4by3".
                           return "Aspect" + name.replace(name.find(':'), 1, "by");
                         });

TEST(Camera, PerspectiveDeltaOfOnePointShrinksWithDepth) {
  TestWorld w;
  Camera& c = MakeCamera(w, false, {0, 0, -10});
  // The same screen movement is a bigger world movement farther away.
  auto delta = [&](float depth) {
    // Subtracting two points at the same depth cancels the camera's position and leaves the world
    // length of 60 pixels.
    return c.ScreenToWorldPoint({700, 360, depth}).x - c.ScreenToWorldPoint({640, 360, depth}).x;
  };
  // A ratio needs no field of view: twice the depth gives twice the movement.
  EXPECT_NEAR(delta(20) / delta(10), 2.0f, 1e-4f);
}

TEST(Camera, RollTurnsTheScreenAxes) {
  TestWorld w;
  Camera& c = MakeCamera(w, true, {0, 0, -10});
  c.transform().SetEulerAngles({0, 0, 90});
  // Screen right is world up once the camera rolls a quarter turn anticlockwise.
  Vector3 right = c.ScreenToWorldPoint({640 + 72, 360, 10});
  // 720 pixels show 10 units, so 72 pixels are one unit. Without the roll this point would be (1,
  // 0, 0).
  ExpectNear(right, {0, 1, 0}, 1e-4f, "screen right");
  ExpectNear(c.WorldToScreenPoint({0, 1, 0}), {640 + 72, 360, 10}, 1e-3f, "back");
}

TEST(Camera, ViewportLimitsTheMappingToItsPart) {
  TestWorld w;
  Camera& c = MakeCamera(w, true, {0, 0, -10});
  // The viewport is in fractions of the screen: x, y, width, height. This is the right half.
  c.viewport = {0.5f, 0, 0.5f, 1};
  // Half the width: the aspect is 640 / 720 and the centre is at x = 960.
  EXPECT_NEAR(c.aspect(), 640.0f / 720, 1e-6f);
  ExpectNear(c.WorldToScreenPoint({0, 0, 0}), {960, 360, 10}, 1e-3f, "centre");
  // Screen points still count from the corner of the whole screen, so 1280 is the viewport's right
  // edge. The half height stays 5 and the half width shrinks to 5 * 640 / 720 = 4.44.
  ExpectNear(c.ScreenToWorldPoint({1280, 720, 10}), {5.0f * 640 / 720, 5, 0}, 1e-4f, "corner");
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
  TestWorld w;
  GameObject& other = w.Create("Other");
  other.AddComponent<Camera>();
  // An enabled camera without the tag is not used as a substitute, even when it is the only one.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& main = MainCamera(w);
  EXPECT_EQ(Camera::main(), &main);
  main.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Only the untagged camera is left: a disabled one drops out of the list as well as out of
  // main().
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace velbrook::test
