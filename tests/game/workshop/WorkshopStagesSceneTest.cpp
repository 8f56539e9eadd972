/*
 * Builds small workshop scenes in code and checks what a pile offers after the collected list is
 * read, which picture an item takes from the loader's atlases, and how a flip mirrors a part and
 * its joint ball. The two table-driven tests make a new GameTestWorld for each row, so one row's
 * save file, log and game statics cannot reach the next. Objects are wired by hand first, then a
 * frame is run or the method under test is called directly, and the state left behind is compared
 * with the row.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/collectibles/AssetBundleLoader.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/FlipTrigger.h"
#include "game/workshop/Pile.h"
#include "game/workshop/PileFillLoader.h"
#include "game/workshop/PileManager.h"
#include "tests/game/workshop/WorkshopRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Items named as the collectible file names them, in any case, are offered; with no file,
// or nothing found collected, everything usable is.
struct PileOfItems {
  // No frame runs in here. The fields set after AddComponent are therefore in place for whatever
  // the components do from the caller's first frame on.
  explicit PileOfItems(GameTestWorld& w) {
    GameObject& managerObject = w.Create("Piles");
    manager = &managerObject.AddComponent<PileManager>();
    GameObject& pileObject = w.Create("Pile", &managerObject);
    pile = &pileObject.AddComponent<Pile>();
    GameObject& content = w.Create("Pile_Content", &pileObject);
    pile->Pile_Content = &content.transform();
    pile->pileManager = manager;
    manager->Piles = {pile};
    for (const char* name : {"Wheel", "gear", "spring", "sticker", "unnamed"}) {
      auto& item = w.Create(name, &content).AddComponent<AssemblyItemManager>();
      // The object keeps the name "unnamed" while its ItemName stays empty; the warning the test
      // looks for quotes the object's name.
      item.ItemName = std::string(name) == "unnamed" ? "" : name;
      items.push_back(&item);
    }
    // These indices follow the name list above: 2 is spring, 3 is sticker. Reordering the list
    // moves the flags to other items.
    items[2]->dontUse = true;
    items[3]->isSticker = true;
    // The save file names a sticker by its sheet, not by its ItemName: the row listing
    // tov_stickersheets_sheet02 offers this item.
    items[3]->sheet = StickerSheet::tov_stickersheets_sheet02;
    loader = &managerObject.AddComponent<PileFillLoader>();
    // Selects collectedLists_ep1. The last row lists gear under ep2 and expects it not to be
    // offered.
    loader->episodeNumber = 1;
    loader->pileManager = manager;
  }
  // Reads the flags in creation order, so the result lines up with Case::offered.
  std::vector<bool> Offered() const {
    std::vector<bool> out;
    for (auto* item : items) out.push_back(item->isCollected);
    return out;
  }
  PileManager* manager = nullptr;
  Pile* pile = nullptr;
  PileFillLoader* loader = nullptr;
  std::vector<AssemblyItemManager*> items;
};

TEST(WorkshopStagesSceneTest, PilesOfferWhatWasCollectedInTheEpisode) {
  struct Case {
    const char* file;           // nullptr: no file
    std::vector<bool> offered;  // Wheel, gear, spring (dontUse), sticker, unnamed
    const char* logged;
  };
  const Case cases[] = {
      {nullptr, {true, true, false, true, true}, "no save file found"},
      {"not json", {true, true, false, true, true}, "it was kept aside"},
      {R"({"collectedLists_ep1":["wheel","GEAR"]})", {true, true, false, false, false}, nullptr},
      {R"({"collectedLists_ep1":["spring"]})",
       {true, true, false, true, true},
       "no collectibles are found - Loading all content"},
      {R"({"collectedLists_ep1":["tov_stickersheets_sheet02"],"collectedLists_ep2":["gear"]})",
       {false, false, false, true, false},
       nullptr},
  };
  for (const Case& c : cases) {
    GameTestWorld w;
    // The world's constructor points the persistent data path at a fresh folder, so the file has
    // to be written after it, and before the frame that reads it.
    if (c.file)
      Files::WriteAllText(Paths::PersistentDataPath() + "/collectibleSaveObject.json", c.file);
    PileOfItems pile(w);
    w.RunFrames(1);
    EXPECT_EQ(pile.Offered(), c.offered) << (c.file ? c.file : "no file");
    // A null `logged` leaves the log unchecked; it does not demand an empty one.
    if (c.logged) {
      EXPECT_TRUE(w.Logged(c.logged)) << c.logged;
    }
    EXPECT_TRUE(w.Logged("The ItemName of unnamed has not been set"));
  }
}

// A collected item shows its picture from the atlas the loader holds; a part whose picture is
// missing keeps the one it was built with, a sticker loses its own.
TEST(WorkshopStagesSceneTest, ACollectedItemTakesItsPictureFromTheCollectibleAtlas) {
  struct Case {
    const char* itemName;
    bool isSticker;
    bool withLoader;
    const char* shown;  // the sprite's name (an atlas hands out copies); empty: no sprite
    const char* logged;
  };
  // ship_wing and sticker_moons have no entry in the dictionary below, which makes them the
  // missing pictures.
  const Case cases[] = {
      {"ship_fin", false, true, "Ship_Fin_0(Clone)", nullptr},
      {"ship_wing", false, true, "Built", nullptr},
      {"sticker_stars", true, true, "Sticker_Stars_0(Clone)", nullptr},
      {"sticker_moons", true, true, "", "Failed to get sprite from atlas sticker_moons"},
      {"ship_fin", false, false, "Built", nullptr},
  };
  for (const Case& c : cases) {
    GameTestWorld w;
    auto built = std::make_shared<Sprite>();
    built->SetName("Built");
    auto picture = std::make_shared<Sprite>();
    picture->SetName("Ship_Fin_0");
    auto sticker = std::make_shared<Sprite>();
    sticker->SetName("Sticker_Stars_0");
    if (c.withLoader) {
      auto& loader = w.Create("Loader").AddComponent<AssetBundleLoader>();
      // Each picture sits in one atlas alone, so a lookup in the wrong atlas would find nothing
      // and show up in the result.
      loader.currentAtlas = SpriteAtlas::Create("Parts", {picture});
      loader.stickerAtlas = SpriteAtlas::Create("Stickers", {sticker});
      loader.spriteDictionary = {{"ship_fin", "Ship_Fin_0"}, {"sticker_stars", "Sticker_Stars_0"}};
    }
    GameObject& root = w.Create("Item");
    auto& item = root.AddComponent<AssemblyItemManager>();
    auto& renderer = w.Create("GFX", &root).AddComponent<SpriteRenderer>();
    renderer.sprite = built;
    item.SpriteRendere = &renderer;
    item.ItemName = c.itemName;
    item.isSticker = c.isSticker;
    w.RunFrames(1);
    item.LoadSpriteFromBundle();
    // No sprite reads as an empty string, which is how the sticker_moons row checks that the built
    // picture is gone.
    EXPECT_EQ(renderer.sprite ? renderer.sprite->name() : "", c.shown) << c.itemName;
    if (c.logged) {
      EXPECT_TRUE(w.Logged(c.logged)) << c.logged;
    }
  }
}

// The collider handed to Flip belongs to a child, yet the parent Draggable must turn. Its x scale
// goes from 2 to -2 while y and z stay; the ball's own x becomes -1, so its overall x scale is -2
// * -1 = 2, still positive.
TEST(WorkshopStagesSceneTest, AFlippedPartKeepsItsDepthScaleAndItsBallTheRightWayRound) {
  GameTestWorld w;
  GameObject& trigger = w.Create("Flip");
  auto& flip = trigger.AddComponent<FlipTrigger>();
  GameObject& body = w.Create("Draggable");
  body.transform().SetLocalScale({2, 3, 1});
  GameObject& ball = w.Create("Assembly_Joint_Ball", &body);
  GameObject& handle = w.Create("Handle", &body);
  auto& collider = handle.AddComponent<BoxCollider2D>();
  flip.Flip(collider);
  EXPECT_EQ(body.transform().localScale(), Vector3(-2, 3, 1));
  EXPECT_EQ(ball.transform().localScale(), Vector3(-1, 1, 1));
  EXPECT_GT(ball.transform().lossyScale().x, 0);
}

}  // namespace
}  // namespace velbrook::hoistling
