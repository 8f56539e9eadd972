#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

// Sprites over the whole height, so every band of rows has work: turned, scaled, flipped,
// tinted, half of them cut by two masks either way, and a line with a gradient.
void BuildScene(TestWorld& w) {
  MainCamera(w, {0.3f, 0.5f, 0.7f, 1});
  const char* names[] = {"game/crate_large", "game/mouse", "game/cloud", "game/wrecking_ball"};
  for (int i = 0; i < 40; ++i) {
    GameObject& g = w.Create("Sprite");
    g.transform().SetPosition({-8.0f + 0.41f * float(i), float(i % 9) - 4.3f, 0});
    g.transform().SetEulerAngles({0, 0, float(i * 37 % 360)});
    g.transform().SetLocalScale({0.5f + 0.1f * float(i % 7), 0.6f + 0.2f * float(i % 4), 1});
    auto& r = g.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::Load(names[i % 4]);
    r.flipX = i % 2 == 1;
    r.color = i % 3 == 0 ? Color{1, 0.6f, 0.6f, 0.7f} : Color::White();
    r.sortingOrder = i;
    if (i % 2 == 0)
      r.maskInteraction = i % 4 ? SpriteMaskInteraction::VisibleInsideMask
                                : SpriteMaskInteraction::VisibleOutsideMask;
  }
  for (float x : {-3.0f, 3.5f}) {
    GameObject& m = w.Create("Mask");
    m.transform().SetPosition({x, -0.5f, 0});
    m.transform().SetEulerAngles({0, 0, 20});
    m.transform().SetLocalScale({5, 7, 1});
    m.AddComponent<SpriteMask>().sprite = Sprite::Load("game/white_circle");
  }
  auto& line = w.Create("Line").AddComponent<LineRenderer>();
  line.positions = {{-8, -4.6f, 0}, {0, 4.4f, 0}, {8, -4.2f, 0}};
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 0.5f};
  line.SetWidth(0.3f);
}

// The frame is cut into bands drawn on several threads; the picture must not depend on how
// many there are or on which thread drew which band.
TEST(RasteriserThreads, FrameIsTheSameToTheByteWithAnyNumberOfThreads) {
  TestWorld w;
  BuildScene(w);
  w.RunFrames(1);
  auto* render = w.engine().GetSystem<RenderSystem>();
  render->SetDrawThreads(1);
  auto one = render->ReadFrame();
  ASSERT_TRUE(one);
  // Not vacuous: a good part of the frame is more than sky.
  Color32 sky = one->GetPixel(0, 0);
  int drawn = 0;
  for (int y = 0; y < one->height(); y += 8)
    for (int x = 0; x < one->width(); x += 8) drawn += !(one->GetPixel(x, y) == sky);
  ASSERT_GT(drawn, one->width() * one->height() / 64 / 10);
  for (int threads : {2, 3, 8, 0}) {
    render->SetDrawThreads(threads);
    for (int frame = 0; frame < 3; ++frame) {
      w.RunFrames(1);
      auto other = render->ReadFrame();
      ASSERT_TRUE(other);
      EXPECT_TRUE(other->pixels() == one->pixels()) << threads << " threads, frame " << frame;
    }
  }
}

}  // namespace
}  // namespace velbrook::test
