#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/DataTable.h"
#include "game/collectibles/CollectibleSaveHolder.h"
#include "game/collectibles/CollectiblesInfo.h"
#include "game/core/Singleton.h"

namespace velbrook::engine {
class AssetBundle;
class SpriteAtlas;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelCollectibleController;

// Which collectible each level shows and which the player has collected, kept in
// "/collectibleSaveObject.json" and written after every change. Pictures come from the episode's
// atlas in its asset bundle, loaded when the episode changes.
class CollectableController : public Singleton<CollectableController> {
 public:
  static constexpr int kEpisodeSlots = 5;
  static const std::array<std::string, kEpisodeSlots> bundleNames;
  static const std::array<std::string, kEpisodeSlots> atlasNames;
  static const std::array<std::string, kEpisodeSlots> assetPathPrefixes;
  static constexpr const char* kBundleFolder = "Android/";

  int currentEpisodeNumber = 0;
  std::vector<std::string> collectiblesInBundle;
  std::vector<int> availableCollectibles;
  std::shared_ptr<engine::AssetBundle> currentBundle;
  std::shared_ptr<engine::SpriteAtlas> currentAtlas;
  std::array<std::vector<std::string>, kEpisodeSlots> collectedLists;
  engine::DataTable levelItemData;
  std::vector<std::string> levelsWithItems;
  std::array<std::vector<int>, kEpisodeSlots> collectibleIntegersLists;
  std::shared_ptr<CollectiblesInfo> collectiblesInfo;
  std::map<std::string, int> CollectedDict;
  bool unlockCollectibles = false;
  // The sticker chosen for the current sticker level; kNoSticker when none is.
  static constexpr int kNoSticker = -1;
  int StickerPicked = kNoSticker;

  void AddItemToCollectedList(const std::string& collectedItem, const std::string& levelName);
  void InstantiateNewCollectible(bool random, const std::string& levelName,
                                 LevelCollectibleController& level);
  bool isCollectibleInstantiated(const std::string& levelName) const;
  // The index of the level's first row, or -1 when it has none.
  int getCollectibleFromLevelData(const std::string& levelName) const;
  void SaveLevelData(const std::string& currentLevelname, int currentPickedCollectible);
  void RegisterEpisodeSwitch();
  void UnlockAllCollectibles();
  const std::vector<std::string>& AllCollectiblesFromEpisode(int episodenumber) const;
  std::shared_ptr<engine::AssetBundle> GetCurrentBundleOrNullIfMismatch() const;
  void SetCurrentBundle(std::shared_ptr<engine::AssetBundle> bundle);
  // A loaded bundle of that name, else one loaded from the streaming-assets folder; null, with
  // the engine's error line, when there is none.
  static std::shared_ptr<engine::AssetBundle> FindOrLoadBundle(const std::string& name);
  // The item name of a sprite: "(Clone)" and the episode's asset-path prefix removed.
  static std::string ItemName(const std::string& spriteName, int episode);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<CollectableController>& d);

 private:
  void ReadSaveFile();
  void WriteSaveFile() const;
  void LoadNewAssetBundle();
  void DropIndicesPastAtlas();
  int PickIndex(bool exhausted);
  std::optional<int> PickUnused();
  int ShownIndex(bool& random, const std::string& levelName);
  void AddRow(const std::string& levelName, int index);
  static int EpisodeFromLoadedScenes();

  int levelLoadToken_ = 0;
  int atlasRequestToken_ = 0;
};

}  // namespace velbrook::hoistling
