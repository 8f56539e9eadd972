/*
 * Checks how sprites are found by path, "atlas/name", and what stands in when they are not found.
 * The tests need the built game atlas, since they compare its real rects, pivot and density.
 * Sprites arrive through Sprite::Load or through the reflected field reader that scene data uses,
 * and two tests follow them to the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Assets.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

// The game atlas is built with the content; its table gives these numbers.
TEST(SpriteAsset, LoadsRectPivotAndDensityFromTheBuiltAtlas) {
  TestWorld w;
  auto base = Sprite::Load("game/crane_base");
  ASSERT_TRUE(base);
  EXPECT_FALSE(base->isPlaceholder);
  EXPECT_EQ(base->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(base->pixelsPerUnit, 100);
  EXPECT_EQ(base->rect.width, 200);
  EXPECT_EQ(base->rect.height, 170);
  EXPECT_NEAR(base->size().y, 1.7f, 1e-6f);
  // One copy is shared by everyone who asks.
  EXPECT_EQ(Sprite::Load("game/crane_base"), base);
}

TEST(SpriteAsset, AtlasPixelsReachTheScreen) {
  TestWorld w;
  MainCamera(w, {0, 0, 0, 1});
  GameObject& g = w.Create("Square");
  g.transform().SetLocalScale({20, 20, 1});
  auto& r = g.AddComponent<SpriteRenderer>();
  // White is neither the background's colour nor one of the placeholder's, so it can only come
  // from the atlas page.
  r.sprite = Sprite::Load("game/white_square");
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), (Color32{255, 255, 255, 255}));
}

TEST(SpriteAsset, AMissingSpriteIsAPlaceholderLoggedOnce) {
  TestWorld w;
  auto a = Sprite::Load("game/no_such_sprite");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isPlaceholder);
  // The message must still be counted once after the clear, so the record of what was reported has
  // to outlive it.
  Assets::Clear();
  auto b = Sprite::Load("game/no_such_sprite");
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->isPlaceholder);
  EXPECT_EQ(w.LogCount("sprite \"game/no_such_sprite\" is missing"), 1u);
  // Here the atlas itself is unknown, which is reported differently from a name absent from a
  // known atlas.
  EXPECT_TRUE(Sprite::Load("no_atlas/crate")->isPlaceholder);
  EXPECT_TRUE(w.Logged("no sprite table"));
}

TEST(SpriteAsset, APlaceholderDrawsMagentaAndBlack) {
  TestWorld w;
  MainCamera(w, {0, 1, 0, 1});
  GameObject& g = w.Create("Missing");
  g.transform().SetLocalScale({4, 4, 1});
  g.AddComponent<SpriteRenderer>().sprite = Sprite::Load("game/also_missing");
  auto frame = RenderFrame(w);
  bool magenta = false, black = false;
  // The green background is neither placeholder colour. The row is sampled every 4 pixels because
  // the test fixes only the two colours, not where they fall.
  for (int x = 520; x < 760; x += 4) {
    Color32 c = PixelAt(*frame, x, 360);
    magenta |= c == Color32{255, 0, 255, 255};
    black |= c == Color32{0, 0, 0, 255};
  }
  EXPECT_TRUE(magenta);
  EXPECT_TRUE(black);
}

TEST(SpriteAsset, SceneFieldsReadAssetPaths) {
  TestWorld w;
  GameObject& g = w.Create("Crate");
  auto& r = g.AddComponent<SpriteRenderer>();
  const FieldInfo* field = TypeOf<SpriteRenderer>().FindField("sprite");
  ASSERT_TRUE(field);
  LoadContext ctx("test");
  // The reader writes into the object at the given address, so that object must be of the type the
  // field was looked up on.
  field->read(&r, Json("asset:game/crate_small"), ctx);
  ASSERT_TRUE(r.sprite);
  EXPECT_EQ(r.sprite->rect.width, 70);
  EXPECT_EQ(ctx.errorCount(), 0);
}

}  // namespace
}  // namespace velbrook::test
