#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TestNames.h"

namespace velbrook::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// The position is set after the object is created under its parent. The sprite's pivot is its
// centre, so it reaches half a unit from that point in both directions.
SpriteRenderer& AddSprite(TestWorld& w, const char* name, Color32 c, Vector3 at,
                          GameObject* parent = nullptr) {
  GameObject& g = w.Create(name, parent);
  g.transform().SetPosition(at);
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite(c);
  return r;
}

TEST(SpriteDrawing, SpriteCoversItsWorldRectangleOnScreen) {
  TestWorld w;
  MainCamera(w);
  AddSprite(w, "Red", kRed, {2, 1, 0});
  auto frame = RenderFrame(w);
  ASSERT_TRUE(frame);
  // The sprite spans x 1.5..2.5 and y 0.5..1.5: screen (640 + 108..180, 360 + 36..108).
  EXPECT_EQ(PixelAt(*frame, 640 + 144, 360 + 72), kRed);
  // Two pixels inside the left and bottom edges, which are at offsets 108 and 36.
  EXPECT_EQ(PixelAt(*frame, 640 + 110, 360 + 38), kRed);
  // Three pixels left of the left edge; the next check is three pixels above the top edge.
  EXPECT_EQ(PixelAt(*frame, 640 + 105, 360 + 72), kBlack);
  EXPECT_EQ(PixelAt(*frame, 640 + 144, 360 + 111), kBlack);
}

}  // namespace
}  // namespace velbrook::test

namespace velbrook::test {
namespace {

constexpr Color32 kGreen{0, 255, 0, 255};

SpriteRenderer& Square(TestWorld& w, const char* name, Color32 c, Vector3 at) {
  GameObject& g = w.Create(name);
  g.transform().SetPosition(at);
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite(c);
  return r;
}

// Two overlapping squares at the origin; which colour shows in the middle.
struct SortCase {
  // Printed when the check fails, because the generated test names are only numbers.
  const char* what;
  const char* redLayer;
  int redOrder;
  // The camera stands at z = -10 and looks towards larger z, so the smaller z is the nearer one.
  float redZ;
  const char* blueLayer;
  int blueOrder;
  float blueZ;
  Color32 expected;
};

class SortingOrderTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortingOrderTest, TopmostColourShows) {
  const SortCase& c = GetParam();
  TestWorld w;
  MainCamera(w);
  // Red is created before blue in every case, which is why the full tie expects blue: the later
  // object is drawn on top.
  auto& red = Square(w, "Red", kRed, {0, 0, c.redZ});
  red.sortingLayerName = c.redLayer;
  red.sortingOrder = c.redOrder;
  auto& blue = Square(w, "Blue", kBlue, {0, 0, c.blueZ});
  blue.sortingLayerName = c.blueLayer;
  blue.sortingOrder = c.blueOrder;
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sorting, SortingOrderTest,
    ::testing::Values(
        SortCase{"later layer wins over order", "Foreground", -5, 0, "Default", 50, 0, kRed},
        SortCase{"earlier layer loses", "Background", 9, 0, "Default", 0, 0, kBlue},
        SortCase{"higher order wins in a layer", "Default", 2, 0, "Default", 1, 0, kRed},
        SortCase{"nearer wins at equal order", "Default", 0, -1, "Default", 0, 1, kRed},
        SortCase{"farther loses at equal order", "Default", 0, 2, "Default", 0, 1, kBlue},
        SortCase{"creation breaks the last tie", "Default", 0, 0, "Default", 0, 0, kBlue}),
    [](const auto& info) { return NameFromText(info.param.what); });

// A material swapped in for a highlight changes how the sprite meets what lies beneath it.
TEST(SpriteDrawing, TheMaterialTintsAndPicksTheBlending) {
  TestWorld w;
  MainCamera(w);
  AddSprite(w, "Red", kRed, {0, 0, 0});
  SpriteRenderer& blue = AddSprite(w, "Blue", kBlue, {0, 0, 0});
  blue.sortingOrder = 1;
  blue.material.shader = "Sprites/Additive";
  blue.material.color = {1, 1, 1, 1};
  auto added = RenderFrame(w);
  EXPECT_EQ(PixelAt(*added, 640, 360), (Color32{255, 0, 255, 255}));

  blue.material.shader = "Sprites/Default";
  blue.material.color = {0.5f, 0.5f, 0.5f, 1};
  auto tinted = RenderFrame(w);
  EXPECT_NEAR(PixelAt(*tinted, 640, 360).b, 128, 1);
  EXPECT_EQ(PixelAt(*tinted, 640, 360).r, 0);
}

TEST(SpriteDrawing, SortingGroupKeepsItsMembersTogether) {
  TestWorld w;
  MainCamera(w);
  // The group sorts at order 0, so its high-order member stays below the order-5 sprite.
  GameObject& group = w.Create("Group");
  group.AddComponent<SortingGroup>();
  GameObject& member = w.Create("Member", &group);
  auto& r = member.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite(kRed);
  // This order counts only against other members of the group; outside it the group's own order is
  // compared.
  r.sortingOrder = 100;
  Square(w, "Blue", kBlue, {0, 0, 0}).sortingOrder = 5;
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kBlue);
  // Raising the group from 0 to 6 lifts it over blue's 5 without touching the member.
  group.GetComponent<SortingGroup>()->sortingOrder = 6;
  frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
}

// The groups above a renderer are looked up again whenever the hierarchy or the groups change.
TEST(SpriteDrawing, SortingGroupsFollowReparentingAndEnabling) {
  TestWorld w;
  MainCamera(w);
  GameObject& group = w.Create("Group");
  auto& sortingGroup = group.AddComponent<SortingGroup>();
  GameObject& member = w.Create("Member");
  auto& r = member.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite(kRed);
  r.sortingOrder = 100;
  Square(w, "Blue", kBlue, {0, 0, 0}).sortingOrder = 5;
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kRed);
  member.transform().SetParent(&group.transform());
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kBlue);
  sortingGroup.SetEnabled(false);
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kRed);
  sortingGroup.SetEnabled(true);
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kBlue);
  member.transform().SetParent(nullptr);
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kRed);
}

TEST(SpriteDrawing, CullingMaskLeavesOutOtherLayers) {
  TestWorld w;
  Camera& camera = MainCamera(w);
  auto& red = Square(w, "Red", kRed, {0, 0, 0});
  // The mask tests the object's layer, which is separate from the renderer's sorting layer.
  red.gameObject().SetLayer(LayerMask::NameToLayer("UI"));
  camera.cullingMask = LayerMask::GetMask({"Default"});
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kBlack);
  camera.cullingMask = LayerMask::GetMask({"Default", "UI"});
  EXPECT_EQ(PixelAt(*RenderFrame(w), 640, 360), kRed);
}

TEST(SpriteDrawing, FlipMirrorsAboutThePivot) {
  TestWorld w;
  MainCamera(w);
  // Left half red, right half green, pivot at the left edge.
  auto bitmap = std::make_shared<Bitmap>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) bitmap->SetPixel(x, y, x < 50 ? kRed : kGreen);
  GameObject& g = w.Create("Half");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = Sprite::Create(bitmap, Rect{0, 0, 100, 100}, {0, 0.5f}, 100);
  auto frame = RenderFrame(w);
  // Unflipped, the sprite covers screen x 640..712, with red up to 676 and green after it.
  EXPECT_EQ(PixelAt(*frame, 640 + 10, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 640 + 60, 360), kGreen);
  EXPECT_EQ(PixelAt(*frame, 640 - 10, 360), kBlack);
  r.flipX = true;
  frame = RenderFrame(w);
  // Mirrored about x = 640, it covers 568..640 with red next to the pivot. A flip inside the
  // sprite's own rectangle would leave it on the right, which the last check rules out.
  EXPECT_EQ(PixelAt(*frame, 640 - 10, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 640 - 60, 360), kGreen);
  EXPECT_EQ(PixelAt(*frame, 640 + 10, 360), kBlack);
}

TEST(SpriteDrawing, TiledModeRepeatsAndCutsTheLastTile) {
  TestWorld w;
  MainCamera(w);
  // A 1x1 tile whose left quarter is red, the rest green; tiled over 2.5 x 1 from the centre.
  auto bitmap = std::make_shared<Bitmap>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) bitmap->SetPixel(x, y, x < 25 ? kRed : kGreen);
  GameObject& g = w.Create("Ground");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = Sprite::Create(bitmap, Rect{0, 0, 100, 100}, {0.5f, 0.5f}, 100);
  r.drawMode = SpriteDrawMode::Tiled;
  // The size is in units and sets the tiled area without scaling the tiles: 2.5 * 72 = 180 pixels,
  // from 550 to 730.
  r.size = {2.5f, 1};
  auto frame = RenderFrame(w);
  // Tiles start at x = -1.25 (screen 550): red at 550..568, 622..640, 694..712.
  for (int tile = 0; tile < 3; ++tile) {
    // Red is the first 18 pixels of a 72-pixel tile, so offset 8 is red and offset 30 is green.
    EXPECT_EQ(PixelAt(*frame, 550 + 72 * tile + 8, 360), kRed) << tile;
    EXPECT_EQ(PixelAt(*frame, 550 + 72 * tile + 30, 360), kGreen) << tile;
  }
  // The cut third tile ends half-way, at x = 1.25 (screen 730).
  EXPECT_EQ(PixelAt(*frame, 727, 360), kGreen);
  EXPECT_EQ(PixelAt(*frame, 733, 360), kBlack);
}

}  // namespace
}  // namespace velbrook::test

namespace velbrook::test {
namespace {

// The two triangles of a quad meet without a gap and without overlap, wherever they fall.
TEST(SpriteDrawing, QuadsHaveNoSeamAlongTheirDiagonal) {
  struct Placement {
    Vector3 position;
    float scale, angle;
  };
  // The placements vary position, scale and angle so that the diagonal crosses the pixel grid in
  // different ways.
  for (const Placement& p :
       {Placement{{4, 1, 0}, 2.4f, 0}, Placement{{-1.3f, 0.7f, 0}, 3.1f, 0},
        Placement{{0.37f, -2.2f, 0}, 2.0f, 17}, Placement{{2, 2, 0}, 2.5f, 45}}) {
    TestWorld w;
    MainCamera(w);
    GameObject& g = w.Create("Square");
    g.transform().SetPosition(p.position);
    g.transform().SetLocalScale({p.scale, p.scale, 1});
    g.transform().SetEulerAngles({0, 0, p.angle});
    auto& r = g.AddComponent<SpriteRenderer>();
    // Eight pixels at eight pixels per unit still make a one-unit sprite.
    r.sprite = SolidSprite({255, 255, 255, 255}, 8);
    // Half alpha makes both faults visible: a gap would read 0 and a pixel drawn twice about 191,
    // where one layer gives 128.
    r.color = {1, 1, 1, 0.5f};
    auto frame = RenderFrame(w);
    // Inside the inscribed circle every pixel is half white over black: no gap, no overlap.
    int cx = int(640 + p.position.x * 72), cy = int(360 + p.position.y * 72);
    // Half the side is scale * 36 pixels, less 3 to stay off the border: a scale of 2.4 gives 86 -
    // 3 = 83. A circle fits inside the square at any angle.
    int radius = int(p.scale * 36) - 3, wrong = 0;
    for (int y = cy - radius; y <= cy + radius; ++y) {
      for (int x = cx - radius; x <= cx + radius; ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
        wrong += std::abs(PixelAt(*frame, x, y).r - 128) > 2;
      }
    }
    EXPECT_EQ(wrong, 0) << p.position.x << "," << p.position.y << " at " << p.angle;
  }
}

TEST(SpriteDrawing, UnscaledUprightSpriteLaysEveryTexelOnItsOwnPixel) {
  // An odd width leaves a tail after whole groups of four; the alphas mix clear, opaque and
  // half-clear texels in every group.
  constexpr int kWidth = 37, kHeight = 19;
  constexpr uint8_t kAlphas[] = {0, 255, 128, 255, 60};
  auto bitmap = std::make_shared<Bitmap>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      bitmap->SetPixel(
          x, y, {uint8_t(x * 6), uint8_t(y * 13), uint8_t(255 - x * 3), kAlphas[(x + y) % 5]});
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Sprite");
  auto& r = g.AddComponent<SpriteRenderer>();
  // 72 texels a unit: one texel a pixel, its corner on the screen's centre.
  r.sprite = Sprite::Create(bitmap, Rect{0, 0, float(kWidth), float(kHeight)}, {0, 0}, 72);
  auto frame = RenderFrame(w);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Color32 t = bitmap->GetPixel(x, y);
      auto over = [&](uint8_t c) { return int(std::lround(c * t.a / 255.0)); };
      // Texture rows run from the top, screen rows from the bottom.
      Color32 p = PixelAt(*frame, 640 + x, 360 + kHeight - 1 - y);
      wrong += p.r != over(t.r) || p.g != over(t.g) || p.b != over(t.b);
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(PixelAt(*frame, 639, 365), kBlack);
  EXPECT_EQ(PixelAt(*frame, 640 + kWidth, 365), kBlack);
}

}  // namespace
}  // namespace velbrook::test
