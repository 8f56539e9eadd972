/*
 * Lays out a canvas with one child under an AspectRatioFitter and checks where the child's corners
 * land on the screen. The parameterised test takes screens narrower than, equal to and wider than
 * 16:9 and expects the child to cover the screen or fit inside it. A separate test gives a ratio
 * of zero and expects the size to stay as it was set.
 */
#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.h"
#include "tests/engine/ui/UiFixture.h"

namespace velbrook::test {
namespace {

// A 16:9 backdrop on screens of every shape a tablet or phone has.
struct FitCase {
  const char* name;
  Vector2 screen;
  AspectMode mode;
  // The backdrop's corners on the screen, in pixels.
  Vector2 bottomLeft, topRight;
};

class AspectRatioFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(AspectRatioFit, KeepsTheShapeAndFitsOrCoversTheScreen) {
  const FitCase& c = GetParam();
  TestWorld w;
  w.engine().SetScreenSize(c.screen);
  Canvas& canvas = MakeCanvas(w);
  // The size and the offset are both there to be overwritten: the expected corners are centred and
  // span the screen in at least one direction.
  RectTransform& backdrop = MakeRect(w, "Backdrop", canvas.gameObject(), {10, 10}, {40, -30});
  auto& fitter = backdrop.gameObject().AddComponent<AspectRatioFitter>();
  fitter.aspectMode = c.mode;
  fitter.aspectRatio = 16.0f / 9.0f;
  w.RunFrames(2);
  auto corners = backdrop.GetWorldCorners();
  EXPECT_NEAR(corners[0].x, c.bottomLeft.x, 0.5f);
  EXPECT_NEAR(corners[0].y, c.bottomLeft.y, 0.5f);
  EXPECT_NEAR(corners[2].x, c.topRight.x, 0.5f);
  EXPECT_NEAR(corners[2].y, c.topRight.y, 0.5f);
}

// In cover_4_3 a 16:9 shape 1536 high is 2730.7 wide, 682.7 more than the screen, so 341.3 sticks
// out on each side. In fit_20_9 a height of 1080 gives a width of 1920, leaving (2400 - 1920) / 2
// = 240 at each side.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectRatioFit,
    ::testing::Values(
        FitCase{
            "cover_4_3", {2048, 1536}, AspectMode::EnvelopeParent, {-341.3f, 0}, {2389.3f, 1536}},
        FitCase{"cover_16_9", {1280, 720}, AspectMode::EnvelopeParent, {0, 0}, {1280, 720}},
        FitCase{"cover_20_9", {2400, 1080}, AspectMode::EnvelopeParent, {0, -135}, {2400, 1215}},
        FitCase{"fit_4_3", {2048, 1536}, AspectMode::FitInParent, {0, 192}, {2048, 1344}},
        FitCase{"fit_20_9", {2400, 1080}, AspectMode::FitInParent, {240, 0}, {2160, 1080}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(AspectRatioFitter, ANonsenseRatioLeavesTheRectangleAlone) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  RectTransform& box = MakeRect(w, "Box", canvas.gameObject(), {200, 100});
  auto& fitter = box.gameObject().AddComponent<AspectRatioFitter>();
  fitter.aspectMode = AspectMode::EnvelopeParent;
  fitter.aspectRatio = 0;
  w.RunFrames(2);
  EXPECT_EQ(box.sizeDelta(), Vector2(200, 100));
}

}  // namespace
}  // namespace velbrook::test
