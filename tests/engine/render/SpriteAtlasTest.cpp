/*
 * Covers sprite atlases that come out of asset bundles, and the manager that finds an atlas for a
 * tag on request. The fixture writes a small bundle folder to disk, and the tests open it, load
 * the atlas by type and name, and follow its lifetime through unloading and loading again.
 * Failures are expected as null results plus a log message, which the fixture's TestWorld records.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/core/files/Files.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// A bundle folder holding one atlas of three sprites on one 64x32 page: a wide one, a tall one
// and a small one, listed out of name order.
class SpriteAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundleFolder = folder / "Android/collectibles_test";
    std::filesystem::create_directories(bundleFolder);
    // The page stays blank, since these tests check the table's numbers and names and not its
    // pixels.
    Bitmap page(64, 32);
    ASSERT_TRUE(page.SavePng(bundleFolder + "/Parts_0.png"));
    // Only "arm" states a pixelsPerUnit, so the 50 read back later must come from its own entry.
    ASSERT_TRUE(Files::WriteAllText(bundleFolder + "/Parts.json", R"({
      "pages": ["Parts_0.png"],
      "sprites": {
        "wheel": {"rect": [0, 0, 32, 16], "pivot": [0.5, 0.5]},
        "arm": {"rect": [32, 0, 8, 32], "pivot": [0.5, 0], "pixelsPerUnit": 50},
        "bolt": {"rect": [40, 0, 4, 4], "pivot": [0.5, 0.5]}
      }})"));
  }

  TestWorld w;
  TempFolder folder;
  std::string bundleFolder;
};

TEST_F(SpriteAtlasTest, ABundleLoadsItsAtlasByKindOnceAndHandsOutNamedCopies) {
  auto bundle = AssetBundle::LoadFromFile(bundleFolder);
  ASSERT_TRUE(bundle);
  auto atlas = bundle->LoadAsset<SpriteAtlas>("Parts");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(bundle->LoadAsset<SpriteAtlas>("Parts"), atlas);
  EXPECT_EQ(atlas->spriteCount(), 3);

  auto sprites = atlas->GetSprites();
  ASSERT_EQ(sprites.size(), 3u);
  // Copies come sorted by name, not in the table's order, and carry the "(Clone)" suffix.
  EXPECT_EQ(sprites[0]->name(), "arm(Clone)");
  EXPECT_EQ(sprites[1]->name(), "bolt(Clone)");
  EXPECT_EQ(sprites[2]->name(), "wheel(Clone)");
  EXPECT_EQ(sprites[0]->rect.height, 32);
  EXPECT_EQ(sprites[0]->pixelsPerUnit, 50);

  auto arm = atlas->GetSprite("arm");
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->name(), "arm(Clone)");
  EXPECT_NE(arm, atlas->GetSprite("arm")) << "every call hands out a copy of its own";
  // A copy's own name finds its sprite as well, so a name read from a handed-out copy can be used
  // for a lookup.
  EXPECT_TRUE(atlas->GetSprite("arm(Clone)"));
  EXPECT_FALSE(atlas->GetSprite("crate"));
}

TEST_F(SpriteAtlasTest, UnloadingWithObjectsDropsTheAtlasAndALaterLoadReadsItAgain) {
  auto bundle = AssetBundle::LoadFromFile(bundleFolder);
  // Held weakly on purpose: a shared pointer here would keep the atlas alive and hide whether
  // Unload(true) let go of it.
  std::weak_ptr<SpriteAtlas> first = bundle->LoadAsset<SpriteAtlas>("Parts");
  bundle->Unload(true);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  auto again = AssetBundle::LoadFromFile(bundleFolder);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->LoadAsset<SpriteAtlas>("Parts"));
}

TEST_F(SpriteAtlasTest, AMissingOrBrokenAtlasIsNullWithAnErrorNamingTheFile) {
  auto bundle = AssetBundle::LoadFromFile(bundleFolder);
  EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("Stickers"));
  EXPECT_TRUE(w.Logged("has no sprite atlas \"Stickers\""));
  // Written after the bundle was opened, so the atlas file has to be looked for when the asset is
  // asked for. It parses as JSON but has no pages and no sprites.
  ASSERT_TRUE(Files::WriteAllText(bundleFolder + "/Broken.json", R"({"pages": []})"));
  EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("Broken"));
  EXPECT_TRUE(w.Logged(bundleFolder + "/Broken.json"));
  EXPECT_FALSE(AssetBundle::LoadFromFile(folder / "Android/collectibles_none"));
  EXPECT_TRUE(w.Logged("Unable to open the asset bundle"));
}

TEST_F(SpriteAtlasTest, ALateBoundRequestGoesToTheFirstHandlerThatServesTheTag) {
  auto atlas = SpriteAtlas::Create("Parts", {});
  std::vector<std::string> asked;
  // Returning false passes the request on to the next handler; returning true ends the search.
  int skipping = SpriteAtlasManager::AddRequestHandler([&](const std::string& tag, const auto&) {
    asked.push_back("skip " + tag);
    return false;
  });
  int serving =
      SpriteAtlasManager::AddRequestHandler([&](const std::string& tag, const auto& callback) {
        if (tag != "Parts") return false;
        callback(atlas);
        return true;
      });
  std::shared_ptr<SpriteAtlas> got;
  EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Parts", [&](auto a) { got = a; }));
  // The serving handler calls back before it returns, so the atlas is already here when
  // RequestAtlas comes back.
  EXPECT_EQ(got, atlas);
  EXPECT_EQ(asked, std::vector<std::string>{"skip Parts"});

  // Both handlers decline this tag, so the callback must not run at all.
  EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Other", [&](auto) { FAIL(); }));
  EXPECT_TRUE(w.Logged("No one serves the sprite atlas \"Other\""));
  // The handlers are registered with the class, not with this test, and they capture its locals by
  // reference. Left in place, they could be called after those locals are gone.
  SpriteAtlasManager::RemoveRequestHandler(serving);
  SpriteAtlasManager::RemoveRequestHandler(skipping);
  EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Parts", [&](auto) { FAIL(); }));
}

}  // namespace
}  // namespace velbrook::test
