#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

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
  EXPECT_EQ(PixelAt(*frame, 640 + 110, 360 + 38), kRed);
  EXPECT_EQ(PixelAt(*frame, 640 + 105, 360 + 72), kBlack);
  EXPECT_EQ(PixelAt(*frame, 640 + 144, 360 + 111), kBlack);
}

}  // namespace
}  // namespace velbrook::test
