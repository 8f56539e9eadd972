#include <gtest/gtest.h>

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGrey{40, 40, 40, 255};

// A 4x4-unit square of colour behind a disc mask of radius 1 at (mx, 0), scaled by 2.
struct MaskScene {
  TestWorld w;
  SpriteRenderer* masked = nullptr;
  SpriteMask* mask = nullptr;

  MaskScene(SpriteMaskInteraction interaction, Color32 colour, float mx = 0) {
    MainCamera(w, {40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1});
    GameObject& m = w.Create("Mask");
    m.transform().SetPosition({mx, 0, 0});
    m.transform().SetLocalScale({2, 2, 1});
    mask = &m.AddComponent<SpriteMask>();
    mask->sprite = DiscSprite();
    GameObject& s = w.Create("Square");
    s.transform().SetLocalScale({4, 4, 1});
    masked = &s.AddComponent<SpriteRenderer>();
    masked->sprite = SolidSprite(colour);
    masked->maskInteraction = interaction;
  }
};

// Screen points relative to the centre (72 px per unit): inside the disc, just inside its
// edge, just outside it, and inside the square but far from the disc.
constexpr int kCentre[2] = {640, 360};
constexpr int kNearEdgeIn = 68;
constexpr int kNearEdgeOut = 76;
constexpr int kSquareCorner = 130;

TEST(SpriteMask, VisibleInsideShowsOnlyWhereTheMaskCovers) {
  MaskScene s(SpriteMaskInteraction::VisibleInsideMask, kRed);
  auto frame = RenderFrame(s.w);
  EXPECT_EQ(PixelAt(*frame, kCentre[0], kCentre[1]), kRed);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kNearEdgeIn, kCentre[1]), kRed);
  EXPECT_EQ(PixelAt(*frame, kCentre[0], kCentre[1] - kNearEdgeIn), kRed);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kNearEdgeOut, kCentre[1]), kGrey);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + 60, kCentre[1] + 60), kGrey);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kSquareCorner, kCentre[1] + kSquareCorner), kGrey);
}

TEST(SpriteMask, VisibleOutsideShowsOnlyWhereTheMaskDoesNotCover) {
  MaskScene s(SpriteMaskInteraction::VisibleOutsideMask, kBlue);
  auto frame = RenderFrame(s.w);
  EXPECT_EQ(PixelAt(*frame, kCentre[0], kCentre[1]), kGrey);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kNearEdgeIn, kCentre[1]), kGrey);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kNearEdgeOut, kCentre[1]), kBlue);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + 60, kCentre[1] + 60), kBlue);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kSquareCorner, kCentre[1] + kSquareCorner), kBlue);
  // Outside the square nothing is drawn either way.
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + 200, kCentre[1]), kGrey);
}

TEST(SpriteMask, UnmaskedRenderersIgnoreMasks) {
  MaskScene s(SpriteMaskInteraction::None, kRed);
  auto frame = RenderFrame(s.w);
  EXPECT_EQ(PixelAt(*frame, kCentre[0], kCentre[1]), kRed);
  EXPECT_EQ(PixelAt(*frame, kCentre[0] + kSquareCorner, kCentre[1] + kSquareCorner), kRed);
}

TEST(SpriteMask, MaskFollowsItsTransformAndItsEnabledFlag) {
  MaskScene s(SpriteMaskInteraction::VisibleInsideMask, kRed, 1);
  auto frame = RenderFrame(s.w);
  // The disc is centred at x = 1 (screen 712); its left edge is at screen 640.
  EXPECT_EQ(PixelAt(*frame, 712, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 712 - kNearEdgeOut, 360), kGrey);
  s.mask->SetEnabled(false);
  frame = RenderFrame(s.w);
  EXPECT_EQ(PixelAt(*frame, 712, 360), kGrey);
}

TEST(SpriteMask, MaskedSpriteBlendsOverWhatIsBehindIt) {
  MaskScene s(SpriteMaskInteraction::VisibleInsideMask, kRed);
  s.masked->color = {1, 1, 1, 0.5f};
  auto frame = RenderFrame(s.w);
  Color32 c = PixelAt(*frame, kCentre[0], kCentre[1]);
  // Half red over the grey background.
  EXPECT_NEAR(c.r, (255 + 40) / 2, 2);
  EXPECT_NEAR(c.g, 20, 2);
  EXPECT_EQ(c.a, 255);
}

}  // namespace
}  // namespace velbrook::test
