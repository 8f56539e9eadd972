/*
 * Runs the collectible controller against a small bundle on disk and follows a picture from the
 * atlas to a level and into the save file. SetUp writes the bundle first and then starts the
 * controller, while Level creates a scene whose item is given its picture during the next frame.
 * The item object takes the name of its sprite, and the tests use that name to tell which picture
 * was assigned. Several tests also change the controller's public state directly to get a fresh
 * episode or a forgotten bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "game/collectibles/AssetBundleLoader.h"
#include "game/collectibles/CollectableController.h"
#include "game/collectibles/CollectibleSaveFile.h"
#include "game/collectibles/LevelCollectibleController.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {
namespace {

using engine::Files;
using engine::GameObject;
using engine::Paths;
using engine::Scene;
using engine::SceneManager;
using engine::SpriteRenderer;

// The episode-1 bundle of a streaming-assets folder of the test's own: three pictures, one of
// them tall, in atlas order "arm", "tall_antenna", "wheel".
class CollectablesTest : public ::testing::Test {
 protected:
  // The path and the bundle files must be in place before the controller gets its first frame. The
  // episode number set on the LevelLoader has to agree with the "ep1" in the folder name.
  void SetUp() override {
    Paths::SetStreamingAssetsPath(streaming.Path());
    std::string bundle = streaming / "Android/collectibles_ep1";
    std::filesystem::create_directories(bundle);
    // The page has to enclose the sprite rectangles: the widest reach is 40 + 10 = 50 and the
    // lowest is 20 + 35 = 55, both within 64.
    ASSERT_TRUE(engine::Bitmap(64, 64).SavePng(bundle + "/page.png"));
    ASSERT_TRUE(Files::WriteAllText(bundle + "/Collectables_Scrapfriend_Atlas.json", R"({
      "pages": ["page.png"],
      "sprites": {
        "wheel": {"rect": [0, 0, 40, 20], "pivot": [0.5, 0.5]},
        "tall_antenna": {"rect": [40, 0, 10, 40], "pivot": [0.5, 0.5]},
        "arm": {"rect": [0, 20, 35, 35], "pivot": [0.5, 0.5]}
      }})"));
    GameObject& logic = w.Create("GameLogic");
    logic.AddComponent<LevelLoader>().CurrentEpisodeNumber = 1;
    controller = &logic.AddComponent<CollectableController>();
    w.RunFrames(1);
  }
  void TearDown() override { Paths::SetStreamingAssetsPath(""); }

  // A level scene of that name holding a collectible; it is assigned on the next frame.
  LevelCollectibleController& Level(const std::string& name, bool ignoreRotation = false) {
    Scene& scene = SceneManager::Get().CreateScene(name);
    GameObject& item = GameObject::Create("Item", &scene);
    GameObject& picture = GameObject::Create("Picture", &scene);
    // The sprite sits on a child, so its scale and lean are read from the picture's transform,
    // while the name is read from the item.
    picture.transform().SetParent(&item.transform());
    auto& level = item.AddComponent<LevelCollectibleController>();
    level.collectibleSprite = &picture.AddComponent<SpriteRenderer>();
    level.ignoreRotation = ignoreRotation;
    w.RunFrames(1);
    return level;
  }

  test::TempFolder streaming;
  test::GameTestWorld w;
  CollectableController* controller = nullptr;
};

// Three levels use up the three pictures. A picture given twice would leave fewer than three names
// in the set, so comparing the set also proves there were no repeats.
TEST_F(CollectablesTest, EachLevelGetsAPictureOfItsOwnUntilAllArePlacedThenRandomRepeats) {
  std::set<std::string> shown;
  for (const char* name : {"E01_001_A", "E01_002_B", "E01_003_C"}) {
    LevelCollectibleController& level = Level(name);
    ASSERT_TRUE(level.SpriteInstantiated()) << name;
    shown.insert(level.gameObject().name());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"arm", "tall_antenna", "wheel"}));
  EXPECT_FALSE(w.Logged("all assets have been collected"));

  LevelCollectibleController& fourth = Level("E01_004_D");
  EXPECT_TRUE(fourth.SpriteInstantiated());
  EXPECT_TRUE(
      w.Logged("all assets have been collected. Collectibles will now instantiate randomly"));
  // The random repeat is recorded as well, so the episode's list holds four entries for three
  // pictures.
  EXPECT_EQ(CollectibleSaveFile::Load().collectible_Integers_ep1.size(), 4u);
}

// The saved row decides the second time: the level name is looked up and its picture reused. The
// name list still has one entry, so loading again adds no second row.
TEST_F(CollectablesTest, ALevelLoadedAgainShowsThePictureItWasGiven) {
  std::string first = Level("E01_001_A").gameObject().name();
  SceneManager::Get().UnloadSceneAsync("E01_001_A");
  w.RunFrames(2);
  EXPECT_EQ(Level("E01_001_A").gameObject().name(), first);
  EXPECT_EQ(CollectibleSaveFile::Load().levelItemData_levelName,
            std::vector<std::string>{"E01_001_A"});
}

// 70 sprite pixels on the longer side; a picture more than 1.75 times as tall as wide leans.
TEST_F(CollectablesTest, PicturesAreShownAtOneSizeAndTallOnesLeanUnlessTheLevelSaysNot) {
  for (bool ignore : {false, true}) {
    for (int i = 0; i < 3; ++i) {
      // The suffix gives each pass its own level names, so the second pass cannot pick up a level
      // from the first.
      std::string name = "E01_00" + std::to_string(i + 1) + (ignore ? "_kept" : "_lean");
      LevelCollectibleController& level = Level(name, ignore);
      const auto& t = level.collectibleSprite->transform();
      const auto& sprite = *level.collectibleSprite->sprite;
      float longer = std::max(sprite.rect.width, sprite.rect.height);
      // The wheel is 40 by 20 and gets 70 / 40 = 1.75, the arm is 35 by 35 and gets 70 / 35 = 2,
      // and the antenna is 10 by 40 and gets 1.75 again.
      EXPECT_NEAR(t.localScale().x, 70 / longer, 1e-5f) << name;
      EXPECT_EQ(t.localScale().z, 1) << name;
      bool leans = level.gameObject().name() == "tall_antenna" && !ignore;
      // The antenna's ratio is 40 / 10 = 4, well over 1.75, while the other two are no taller than
      // wide. A lean of -45 degrees reads back as 315.
      EXPECT_NEAR(t.localEulerAngles().z, leans ? 315 : 0, 1e-3f) << level.gameObject().name();
    }
    // A fresh episode table for the second pass.
    controller->levelItemData.Clear();
    // The rows, the used integers and the free indices describe the same state and are reset
    // together. With no free index left, the second pass would draw at random and might never show
    // the antenna.
    controller->collectibleIntegersLists[1].clear();
    controller->availableCollectibles = {0, 1, 2};
  }
}

// The second call names a level that never had the item. The item must still be listed once, and
// the row that tied it to the first level must be gone from both level lists.
TEST_F(CollectablesTest, AnItemCollectedInTwoLevelsIsListedOnceAndItsRowsGo) {
  LevelCollectibleController& level = Level("E01_001_A");
  std::string item = level.gameObject().name();
  controller->AddItemToCollectedList(item, "E01_001_A");
  controller->AddItemToCollectedList(item, "E01_009_Z");
  EXPECT_EQ(controller->AllCollectiblesFromEpisode(1), std::vector<std::string>{item});
  auto saved = CollectibleSaveFile::Load();
  EXPECT_EQ(saved.collectedLists_ep1, std::vector<std::string>{item});
  EXPECT_TRUE(saved.levelItemData_levelName.empty());
  EXPECT_TRUE(saved.levelsWithItems.empty());
  EXPECT_TRUE(w.Logged(item + " is collected"));
}

TEST_F(CollectablesTest, AMissingBundleShowsNoPictureAndTheWorkshopLoaderSaysWhy) {
  std::filesystem::remove_all(streaming / "Android/collectibles_ep1");
  // SetUp has already run a frame with the bundle in place. Clearing the episode number and the
  // bundle makes the controller look on disk again, where the folder is now gone.
  controller->currentEpisodeNumber = 0;
  controller->currentBundle.reset();
  LevelCollectibleController& level = Level("E01_001_A");
  EXPECT_FALSE(level.SpriteInstantiated());
  EXPECT_FALSE(level.collectibleSprite->sprite);
  EXPECT_TRUE(w.Logged("Attempting asset loading fix"));
  EXPECT_TRUE(w.Logged("The level E01_001_A shows no collectible"));
  // A level that got no picture leaves no row behind, so the save file does not tie it to
  // something it never showed.
  EXPECT_TRUE(CollectibleSaveFile::Load().levelItemData_levelName.empty());

  auto& loader = w.CreateWith<AssetBundleLoader>("Workshop");
  EXPECT_FALSE(loader.InitializeAtlas());
  EXPECT_TRUE(
      w.Logged("AssetBundleLoader failed to get current bundle for platform Android/ "
               "with name collectibles_ep1"));
}

// Here the bundle folder and its page remain and just the atlas description is missing, so the
// loader gets past finding the bundle and reports the next step instead.
TEST_F(CollectablesTest, ABundleWithoutItsAtlasIsTheWorkshopLoadersOtherError) {
  std::filesystem::remove(streaming /
                          "Android/collectibles_ep1/Collectables_Scrapfriend_Atlas.json");
  controller->currentEpisodeNumber = 0;
  controller->currentBundle.reset();
  EXPECT_FALSE(Level("E01_001_A").SpriteInstantiated());
  auto& loader = w.CreateWith<AssetBundleLoader>("Workshop");
  EXPECT_FALSE(loader.InitializeAtlas());
  EXPECT_TRUE(w.Logged("AssetBundleLoader failed to find atlas in bundle name collectibles_ep1"));
}

}  // namespace
}  // namespace velbrook::hoistling
