/*
 * Checks how anchors, pivot, size and position of a RectTransform turn into corners on the screen,
 * and how the canvas scale is worked out. The geometry tests make a canvas, size it by a call to
 * Layout or by running a frame, put rectangles under it and compare them with values worked out by
 * hand. Sizes and anchored positions are in canvas units, corners and screen positions in pixels.
 * Other tests swap a plain Transform for a RectTransform, which must keep its place in the
 * hierarchy and its followers.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestNames.h"

namespace velbrook::test {
namespace {

// Pixels per canvas unit: 720 pixels of height over 600 units. The width then holds 1280 / 1.2 =
// 1066.7 units.
constexpr float kScale = 1.2f;

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(RectTransform, CanvasRootFillsTheScreenInReferenceUnits) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  w.RunFrames(1);
  EXPECT_NEAR(canvas.scaleFactor(), kScale, 1e-6f);
  Rect r = canvas.rectTransform().rect();
  EXPECT_NEAR(r.width, 1280 / kScale, 1e-3f);
  EXPECT_NEAR(r.height, 600, 1e-3f);
  auto corners = canvas.rectTransform().GetWorldCorners();
  ExpectNear(Vector2(corners[0]), {0, 0}, "bottom left");
  ExpectNear(Vector2(corners[2]), {1280, 720}, "top right");
}

// A 200x100 rectangle in the canvas: where its bottom-left and top-right corners land.
struct AnchorCase {
  const char* what;
  // The size is added to the span between the anchors, and the anchored position is the pivot's
  // offset from the anchor point, both in canvas units. With the anchors apart a negative size is
  // a margin: -40 leaves 20 units on each side.
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Vector2 bottomLeft, topRight;
};

class AnchorArithmetic : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorArithmetic, CornersFollowAnchorsPivotAndSize) {
  const AnchorCase& c = GetParam();
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  // Gives the canvas its size now, so corners can be read without running a frame.
  canvas.Layout();
  RectTransform& rt = MakeRect(w, "Box", canvas.gameObject(), c.sizeDelta);
  rt.SetAnchorMin(c.anchorMin);
  rt.SetAnchorMax(c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetAnchoredPosition(c.anchored);
  auto corners = rt.GetWorldCorners();
  ExpectNear(Vector2(corners[0]), c.bottomLeft, c.what);
  ExpectNear(Vector2(corners[2]), c.topRight, c.what);
  ExpectNear(rt.anchoredPosition(), c.anchored, c.what);
}

// In the top right case the pivot is 10 units inside the corner, so the left edge is 210 units in,
// at 1280 - 252 = 1028 pixels. In the last case the anchors have no height between them, so 100 is
// the whole height: from 5 to 105 units below the top, which is pixel 714 down to 594.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorArithmetic,
    ::testing::Values(AnchorCase{"centred",
                                 {0.5f, 0.5f},
                                 {0.5f, 0.5f},
                                 {0.5f, 0.5f},
                                 {200, 100},
                                 {50, -20},
                                 {640 + (50 - 100) * kScale, 360 + (-20 - 50) * kScale},
                                 {640 + (50 + 100) * kScale, 360 + (-20 + 50) * kScale}},
                      AnchorCase{"top right corner, pivot there",
                                 {1, 1},
                                 {1, 1},
                                 {1, 1},
                                 {200, 100},
                                 {-10, -10},
                                 {1280 - 210 * kScale, 720 - 110 * kScale},
                                 {1280 - 10 * kScale, 720 - 10 * kScale}},
                      AnchorCase{"bottom left pivot",
                                 {0, 0},
                                 {0, 0},
                                 {0, 0},
                                 {200, 100},
                                 {0, 0},
                                 {0, 0},
                                 {200 * kScale, 100 * kScale}},
                      AnchorCase{"stretched with a margin",
                                 {0, 0},
                                 {1, 1},
                                 {0.5f, 0.5f},
                                 {-40, -40},
                                 {0, 0},
                                 {20 * kScale, 20 * kScale},
                                 {1280 - 20 * kScale, 720 - 20 * kScale}},
                      AnchorCase{"stretched across the top",
                                 {0, 1},
                                 {1, 1},
                                 {0.5f, 1},
                                 {0, 100},
                                 {0, -5},
                                 {0, 720 - 105 * kScale},
                                 {1280, 720 - 5 * kScale}}),
    [](const auto& info) { return NameFromText(info.param.what); });

TEST(RectTransform, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRect) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  canvas.Layout();
  RectTransform& rt = MakeRect(w, "Box", canvas.gameObject(), {100, 100}, {0, 0});
  // The box was centred on (640, 360) with its bottom left at (580, 300). Moving the pivot to that
  // corner shifts the box by 50 units, or 60 pixels, each way.
  rt.SetPivot({0, 0});
  ExpectNear(rt.anchoredPosition(), {0, 0}, "kept");
  ExpectNear(Vector2(rt.GetWorldCorners()[0]), {640, 360}, "bottom left at the anchor");
}

// The transition's hole: moving its pivot to a target point and its anchored position by the
// same amount leaves the rectangle in place while the scaling centre moves onto the target.
TEST(RectTransform, PivotRetargetLeavesTheRectWhereItIs) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  canvas.Layout();
  RectTransform& hole = MakeRect(w, "Hole", canvas.gameObject(), {512, 512}, {30, 10});
  Vector2 defaultPivot = hole.pivot(), defaultPos = hole.anchoredPosition();
  Vector2 defaultSize{hole.rect().width, hole.rect().height};
  Vector2 defaultScreen = hole.screenPosition();
  auto before = hole.GetWorldCorners();
  Vector2 target{900, 200};
  // Turns pixels into canvas units, the inverse of kScale.
  float k = 600.0f / 720.0f;
  Vector2 d = (target - defaultScreen) * k;
  // The pivot starts on the screen at (676, 372), so d is (224, -172) * k = (186.7, -143.3).
  // Adding half the size and dividing by 512 gives a pivot of about (0.86, 0.22).
  hole.SetPivot(
      {(d.x + defaultSize.x * 0.5f) / defaultSize.x, (d.y + defaultSize.y * 0.5f) / defaultSize.y});
  hole.SetAnchoredPosition(defaultPos + d);
  auto after = hole.GetWorldCorners();
  for (int i = 0; i < 4; ++i) ExpectNear(Vector2(after[i]), Vector2(before[i]), "corner");
  ExpectNear(hole.screenPosition(), target, "pivot on the target");
  // Scaling about the pivot now closes onto the target.
  hole.SetLocalScale({0.1f, 0.1f, 1});
  auto shrunk = hole.GetWorldCorners();
  // The rectangle's centre was 224 pixels left of the target; at a tenth of the scale 22.4 of them
  // remain.
  EXPECT_LT(std::abs((shrunk[0].x + shrunk[2].x) / 2 - target.x), 60.0f);
  hole.SetLocalScale({1, 1, 1});
  hole.SetPivot(defaultPivot);
  hole.SetAnchoredPosition(defaultPos);
  ExpectNear(hole.screenPosition(), defaultScreen, "reset");
}

TEST(RectTransform, AParentThatResizesKeepsItsChildrensAnchoredPositions) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  canvas.Layout();
  RectTransform& panel = MakeRect(w, "Panel", canvas.gameObject(), {400, 300});
  RectTransform& corner = MakeRect(w, "Corner", panel.gameObject(), {20, 20});
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  corner.SetAnchoredPosition({-10, -10});
  Vector2 before = corner.screenPosition();
  // The panel is centred on its pivot, so 200 more units of width move its right edge, where the
  // child is anchored, by 100 units or 120 pixels.
  panel.SetSizeDelta({600, 300});
  ExpectNear(corner.anchoredPosition(), {-10, -10}, "kept");
  ExpectNear(corner.screenPosition(), before + Vector2(100 * kScale, 0), "moved with the edge");
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  canvas.Layout();
  RectTransform& rt = MakeRect(w, "Box", canvas.gameObject(), {10, 10}, {5, 5});
  // A change of local position shows up in the anchored position by the same amount: 5 + 610 =
  // 615.
  rt.SetLocalPosition(rt.localPosition() + Vector3(0, 610, 0));
  ExpectNear(rt.anchoredPosition(), {5, 615}, "moved");
}

TEST(RectTransform, AddingOneReplacesThePlainTransformInPlace) {
  TestWorld w;
  GameObject& parent = w.Create("Parent");
  GameObject& g = w.Create("Thing", &parent);
  GameObject& child = w.Create("Child", &g);
  g.transform().SetLocalPosition({3, 4, 5});
  RectTransform& rt = g.AddComponent<RectTransform>();
  EXPECT_EQ(&g.transform(), &rt);
  EXPECT_EQ(rt.localPosition(), Vector3(3, 4, 5));
  EXPECT_EQ(rt.parent(), &parent.transform());
  EXPECT_EQ(child.transform().parent(), &rt);
  // Ensure hands back the RectTransform that is already there.
  EXPECT_EQ(&RectTransform::Ensure(g), &rt);
}

// Counts the moves it is told of.
struct CountingFollower : TransformFollower {
  int told = 0;
  void OnTransformMoved() override { ++told; }
};

TEST(TransformFollowers, AReplacementTransformKeepsTheFollowers) {
  TestWorld w;
  GameObject& g = w.Create("G");
  CountingFollower counter;
  g.transform().AddFollower(counter);
  Transform::TellFollowers();
  // The round before this one clears whatever the setup left to tell, so the 1 expected below
  // comes from the replacement alone.
  counter.told = 0;
  g.AddComponent<RectTransform>();
  Transform::TellFollowers();
  EXPECT_EQ(counter.told, 1);
  EXPECT_EQ(counter.followed(), &g.transform());
  g.transform().SetPosition({3, 0, 0});
  Transform::TellFollowers();
  EXPECT_EQ(counter.told, 2);
  // The counter is destroyed before the world, so it has to leave the transform first.
  g.transform().RemoveFollower(counter);
}

TEST(CanvasScaler, MatchBlendsWidthAndHeightLogarithmically) {
  TestWorld w;
  CanvasScaler& s = w.Create("S").AddComponent<CanvasScaler>();
  s.referenceResolution = {800, 600};
  s.matchWidthOrHeight = 0;
  EXPECT_NEAR(s.ScaleFor({1600, 600}), 2.0f, 1e-5f);
  s.matchWidthOrHeight = 1;
  EXPECT_NEAR(s.ScaleFor({1600, 600}), 1.0f, 1e-5f);
  s.matchWidthOrHeight = 0.5f;
  // Width alone gives 1600 / 800 = 2 and height alone gives 1. Half way on a logarithmic scale is
  // 2^0.5 * 1^0.5 = 1.414, where a plain average would give 1.5.
  EXPECT_NEAR(s.ScaleFor({1600, 600}), std::sqrt(2.0f), 1e-5f);
  s.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  s.scaleFactor = 3;
  EXPECT_EQ(s.ScaleFor({1600, 600}), 3.0f);
}

}  // namespace
}  // namespace velbrook::test
