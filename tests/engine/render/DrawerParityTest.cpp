#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

// One frame of everything that differs between drawers: atlas sprites scaled, turned, flipped
// and tinted, shapes, a gradient line and masks both ways.
void BuildScene(TestWorld& w) {
  MainCamera(w, {0.3f, 0.5f, 0.7f, 1});
  const char* names[] = {"game/crate_large", "game/mouse", "game/cloud", "game/wrecking_ball"};
  for (int i = 0; i < 12; ++i) {
    GameObject& g = w.Create("Sprite");
    g.transform().SetPosition({-7.0f + 1.3f * float(i), float(i % 3) - 1.5f, 0});
    g.transform().SetEulerAngles({0, 0, float(i * 23 % 90)});
    auto& r = g.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::Load(names[i % 4]);
    r.flipX = i % 2 == 1;
    r.color = i % 3 == 0 ? Color{1, 0.6f, 0.6f, 0.8f} : Color::White();
    r.sortingOrder = i;
    if (i >= 8)
      r.maskInteraction = i % 2 ? SpriteMaskInteraction::VisibleInsideMask
                                : SpriteMaskInteraction::VisibleOutsideMask;
  }
  GameObject& m = w.Create("Mask");
  m.transform().SetPosition({4, -1, 0});
  m.transform().SetLocalScale({4, 4, 1});
  m.AddComponent<SpriteMask>().sprite = Sprite::Load("game/white_circle");
  auto& shape = w.Create("Shape").AddComponent<ShapeRenderer>();
  shape.shape = ShapeType::RoundedRectangle;
  shape.size = {3, 1.5f};
  shape.fillColor = {1, 1, 0, 1};
  shape.outlineWidth = 0.1f;
  shape.transform().SetPosition({-3, 3, 0});
  auto& line = w.Create("Line").AddComponent<LineRenderer>();
  line.positions = {{-8, -4, 0}, {0, -3, 0}, {8, -4, 0}};
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  line.SetWidth(0.2f);
  // Enough triangles to be sorted into bands, running off the top and bottom of the frame.
  auto& wave = w.Create("Wave").AddComponent<LineRenderer>();
  for (int i = 0; i < 200; ++i)
    wave.positions.push_back({-8 + 0.08f * float(i), 6 * std::sin(float(i) * 0.15f), 0});
  wave.SetColor({0, 1, 0, 1});
  wave.SetWidth(0.15f);
}

TEST(DrawerParity, BuiltInRasteriserAndSdlRendererDrawTheSameFrame) {
  TestWorld w;
  BuildScene(w);
  w.RunFrames(1);
  auto* render = w.engine().GetSystem<RenderSystem>();
  auto ours = render->ReadFrame();
  render->SetHeadlessDrawer(RenderSystem::HeadlessDrawer::SdlSoftware);
  auto sdl = render->ReadFrame();
  ASSERT_TRUE(ours && sdl);
  ASSERT_EQ(ours->width(), sdl->width());
  // Each pixel must match the other frame at the same place or close by: the drawers round
  // edges and texel centres differently, so a thin outline of a turned sprite may land a texel
  // (up to two pixels) away, nothing more.
  auto near = [](Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
  };
  int width = ours->width(), height = ours->height(), unmatched = 0, exact = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color32 a = ours->GetPixel(x, y);
      if (near(a, sdl->GetPixel(x, y))) {
        ++exact;
        continue;
      }
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
          found = near(a, sdl->GetPixel(nx, ny));
        }
      unmatched += !found;
    }
  }
  EXPECT_GT(exact, width * height * 95 / 100);
  // A sprite left out or tinted wrongly would leave thousands.
  EXPECT_LT(unmatched, width * height / 500) << unmatched << " pixels match nothing near them";
}

TEST(DrawerParity, MasksCutTheSamePixelsInBothDrawers) {
  for (auto drawer :
       {RenderSystem::HeadlessDrawer::Rasteriser, RenderSystem::HeadlessDrawer::SdlSoftware}) {
    TestWorld w;
    MainCamera(w, {0, 0, 0, 1});
    GameObject& m = w.Create("Mask");
    m.transform().SetLocalScale({2, 2, 1});
    m.AddComponent<SpriteMask>().sprite = DiscSprite();
    GameObject& s = w.Create("Square");
    s.transform().SetLocalScale({4, 4, 1});
    auto& r = s.AddComponent<SpriteRenderer>();
    r.sprite = SolidSprite({255, 0, 0, 255});
    r.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    w.RunFrames(1);
    auto* render = w.engine().GetSystem<RenderSystem>();
    render->SetHeadlessDrawer(drawer);
    auto frame = render->ReadFrame();
    int red = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) red += frame->GetPixel(x, y).r == 255;
    // A disc of radius 72 pixels.
    EXPECT_NEAR(red, 3.14159 * 72 * 72, 300) << int(drawer);
  }
}

}  // namespace
}  // namespace velbrook::test
