/*
 * Assigns pictures to levels, records what has been collected and mirrors both to the save file.
 * An episode change runs through RegisterEpisodeSwitch to LoadNewAssetBundle, which fills
 * collectiblesInBundle. The indices in the table, the pool and the assignment lists are positions
 * in that list, so they only make sense with the atlas of their own episode.
 * InstantiateNewCollectible looks up or picks such an index and hands the sprite to the level;
 * AddItemToCollectedList later removes the level's row. OnStart must come before any row is added,
 * because it creates the table's columns.
 */
#include "game/collectibles/CollectableController.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Random.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteAtlas.h"
#include "game/collectibles/CollectibleSaveFile.h"
#include "game/collectibles/LevelCollectibleController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

constexpr const char* kLevelColumn = "levelname";
constexpr const char* kIndexColumn = "collectible";
constexpr const char* kAllPlacedLine =
    "all assets have been collected. Collectibles will now instantiate randomly";
// Levels sit behind the loading, main, camera and menu scenes when none says its episode.
constexpr size_t kLevelScenePosition = 4;
// Counted from zero, so this is the third character: the 3 in "ep3_05".
constexpr size_t kEpisodeDigit = 2;

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void AppendUnique(std::vector<T>& list, const T& value) {
  if (!Contains(list, value)) list.push_back(value);
}

std::vector<int> AllIndices(size_t count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

// Returns 0 for a name that is too short or has no digit there. A digit beyond the known episodes
// still comes back, and RegisterEpisodeSwitch rejects it.
int EpisodeDigit(const std::string& sceneName) {
  if (sceneName.size() <= kEpisodeDigit) return 0;
  char c = sceneName[kEpisodeDigit];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

// The episode number is the index, so slot 0 stands for no episode and all three arrays must keep
// the same order.
const std::array<std::string, CollectableController::kEpisodeSlots>
    CollectableController::bundleNames = {"", "collectibles_ep1", "collectibles_ep2",
                                          "collectibles_ep3", "collectibles_ep4"};
const std::array<std::string, CollectableController::kEpisodeSlots>
    CollectableController::atlasNames = {"", "Collectables_Scrapfriend_Atlas",
                                         "Collectables_Intercom_Atlas", "Collectables_Story_Atlas",
                                         "Collectables_SpaceShip_Atlas"};
// The prefixes for episodes 1 to 4 end in a slash so that ItemName leaves the bare name; its
// comparison is case-sensitive.
const std::array<std::string, CollectableController::kEpisodeSlots>
    CollectableController::assetPathPrefixes = {
        "", "assets/art/textures/assembly/collectables_scrapfriend/levelobjects/",
        "assets/art/textures/assembly/collectables_intercom/",
        "assets/art/textures/assembly/collectables_story/",
        "assets/art/textures/assembly/collectables_spaceship/"};

void CollectableController::Describe(TypeDescriber<CollectableController>& d) {
  d.Base<Behaviour>()
      .Field("collectiblesInfo", &CollectableController::collectiblesInfo)
      .Method("UnlockAllCollectibles", &CollectableController::UnlockAllCollectibles);
}

void CollectableController::OnStart() {
  if (!InitSingleton()) return;
  collectiblesInBundle.clear();
  availableCollectibles.clear();
  levelItemData = DataTable();
  // Both columns must exist before ReadSaveFile adds rows, and their order matches the name and
  // index pairs given to AddRow.
  levelItemData.AddColumn<std::string>(kLevelColumn);
  levelItemData.AddColumn<int>(kIndexColumn);
  ReadSaveFile();
  CollectedDict.clear();
  if (!collectiblesInfo) return;
  // Maps each name to its position in collectibleNames; for a repeated name the first position
  // stays.
  for (size_t i = 0; i < collectiblesInfo->collectibleNames.size(); ++i)
    CollectedDict.emplace(collectiblesInfo->collectibleNames[i], int(i));
}

void CollectableController::OnEnable() {
  if (LevelLoader* loader = LevelLoader::Instance())
    levelLoadToken_ = loader->OnLevelLoadBegin.AddListener([this] { RegisterEpisodeSwitch(); });
  atlasRequestToken_ = SpriteAtlasManager::AddRequestHandler(
      [](const std::string& tag, const SpriteAtlasManager::AtlasCallback& callback) {
        // The search skips slot 0. A tag outside the four atlas names returns false, leaving the
        // request unclaimed.
        auto it = std::find(atlasNames.begin() + 1, atlasNames.end(), tag);
        if (it == atlasNames.end()) return false;
        auto bundle = FindOrLoadBundle(bundleNames[size_t(it - atlasNames.begin())]);
        // A known tag counts as handled even when its bundle is missing; the callback then
        // receives null.
        callback(bundle ? bundle->LoadAsset<SpriteAtlas>(tag) : nullptr);
        return true;
      });
}

void CollectableController::OnDisable() {
  if (LevelLoader* loader = LevelLoader::Instance())
    loader->OnLevelLoadBegin.RemoveListener(levelLoadToken_);
  // Runs even when the level loader is already gone, since this registration does not depend on
  // it.
  SpriteAtlasManager::RemoveRequestHandler(atlasRequestToken_);
}

void CollectableController::ReadSaveFile() {
  CollectibleSaveHolder h = CollectibleSaveFile::Load();
  levelItemData.Clear();
  // The two saved lists run in parallel: element i of each makes one row.
  for (size_t i = 0; i < h.levelItemData_levelName.size(); ++i)
    levelItemData.AddRow({h.levelItemData_levelName[i], h.levelItemData_collectible[i]});
  // Slot 0 is neither read here nor written by WriteSaveFile. kEpisodes has to stay below
  // kEpisodeSlots, because it indexes these fixed-size arrays.
  for (int e = 1; e <= CollectibleSaveHolder::kEpisodes; ++e) {
    collectedLists[size_t(e)] = *h.collectedList(e);
    collectibleIntegersLists[size_t(e)] = *h.integersList(e);
  }
  levelsWithItems = h.levelsWithItems;
}

// Builds a full snapshot of the state, so callers must finish all their changes before calling it.
void CollectableController::WriteSaveFile() const {
  CollectibleSaveHolder h;
  for (size_t row = 0; row < levelItemData.rowCount(); ++row) {
    h.levelItemData_levelName.push_back(levelItemData.Get<std::string>(row, kLevelColumn));
    h.levelItemData_collectible.push_back(levelItemData.Get<int>(row, kIndexColumn));
  }
  for (int e = 1; e <= CollectibleSaveHolder::kEpisodes; ++e) {
    *h.collectedList(e) = collectedLists[size_t(e)];
    *h.integersList(e) = collectibleIntegersLists[size_t(e)];
  }
  h.levelsWithItems = levelsWithItems;
  CollectibleSaveFile::SaveInBackground(h);
}

int CollectableController::EpisodeFromLoadedScenes() {
  const auto& scenes = SceneManager::Get().loadedScenes();
  // At least five scenes must be loaded before there is a level scene to ask.
  if (scenes.size() <= kLevelScenePosition) return 0;
  return EpisodeDigit(scenes[kLevelScenePosition]->name());
}

void CollectableController::RegisterEpisodeSwitch() {
  LevelLoader* loader = LevelLoader::Instance();
  int e = loader ? loader->CurrentEpisodeNumber : 0;
  // Both 0 and 57 make the scene name decide. A result outside the known episodes ends the method
  // with the present bundle still in place.
  if (e == 0 || e == 57) e = EpisodeFromLoadedScenes();
  if (e < 1 || e > CollectibleSaveHolder::kEpisodes) return;
  if (e == currentEpisodeNumber) return;
  // Set before loading, because LoadNewAssetBundle takes the bundle and atlas names from it.
  currentEpisodeNumber = e;
  LoadNewAssetBundle();
}

std::shared_ptr<AssetBundle> CollectableController::FindOrLoadBundle(const std::string& name) {
  auto loaded = AssetBundle::GetAllLoadedAssetBundles();
  // Searches from the back, so the last loaded bundle of that name wins. Otherwise the path
  // becomes, for example, the streaming-assets folder plus "/Android/collectibles_ep2".
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
    if ((*it)->name() == name) return *it;
  return AssetBundle::LoadFromFile(Paths::StreamingAssetsPath() + "/" + kBundleFolder + name);
}

void CollectableController::LoadNewAssetBundle() {
  Log::Info("LoadNewAssetBundle");
  if (currentBundle) {
    // The atlas came from this bundle, so the reference to it is dropped before the unload.
    currentAtlas.reset();
    currentBundle->Unload(true);
    currentBundle.reset();
    availableCollectibles.clear();
  }
  // Cleared before the early returns, so a failed load leaves no names and PickIndex answers -1.
  collectiblesInBundle.clear();
  const std::string& name = bundleNames[size_t(currentEpisodeNumber)];
  auto loaded = AssetBundle::GetAllLoadedAssetBundles();
  bool already = std::any_of(loaded.begin(), loaded.end(),
                             [&](const auto& bundle) { return bundle->name() == name; });
  Log::Info(already ? std::string("Bundle was already loaded") : "Loading bundle" + name);
  currentBundle = FindOrLoadBundle(name);
  if (!currentBundle) return;
  currentAtlas = currentBundle->LoadAsset<SpriteAtlas>(atlasNames[size_t(currentEpisodeNumber)]);
  if (!currentAtlas) return;
  // Episode 0 makes ItemName strip only the clone suffix; the path prefix stays, as GetSprite is
  // later asked for exactly these names.
  for (const auto& sprite : currentAtlas->GetSprites())
    collectiblesInBundle.push_back(ItemName(sprite->name(), 0));
  availableCollectibles = AllIndices(collectiblesInBundle.size());
  DropIndicesPastAtlas();
}

// A save from a bigger atlas must not point past this one.
void CollectableController::DropIndicesPastAtlas() {
  // With 12 pictures the valid indices are 0 to 11, so {3, 11, 14} becomes {3, 11}. Table rows are
  // not changed here; ShownIndex deals with those when their level is shown.
  auto& indices = collectibleIntegersLists[size_t(currentEpisodeNumber)];
  int count = int(collectiblesInBundle.size());
  size_t dropped = std::erase_if(indices, [count](int i) { return i >= count; });
  if (dropped == 0) return;
  Log::Warningf(
      "{}: \"collectible_Integers_ep{}\" held {} indices past the {} pictures of {}; they "
      "were dropped",
      CollectibleSaveFile::Path(), currentEpisodeNumber, dropped, count,
      atlasNames[size_t(currentEpisodeNumber)]);
  // Reached only when something was dropped, so an ordinary load writes no file.
  WriteSaveFile();
}

// The suffix goes first, then the prefix if the episode has one. For episode 3,
// "assets/art/textures/assembly/collectables_story/gear(Clone)" becomes "gear"; for episode 0 the
// path stays.
std::string CollectableController::ItemName(const std::string& spriteName, int episode) {
  std::string name = spriteName;
  std::string_view clone = SpriteAtlas::kCloneSuffix;
  if (name.ends_with(clone)) name.resize(name.size() - clone.size());
  if (episode < 1 || episode >= kEpisodeSlots) return name;
  const std::string& prefix = assetPathPrefixes[size_t(episode)];
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

bool CollectableController::isCollectibleInstantiated(const std::string& levelName) const {
  return !levelItemData.Select(kLevelColumn, levelName).empty();
}

int CollectableController::getCollectibleFromLevelData(const std::string& levelName) const {
  auto rows = levelItemData.Select(kLevelColumn, levelName);
  return rows.empty() ? -1 : levelItemData.Get<int>(rows.front(), kIndexColumn);
}

// Keeps the table, the episode's assignments and levelsWithItems in step. It does not save, so the
// caller must, and it adds a row even if the level already has one.
void CollectableController::AddRow(const std::string& levelName, int index) {
  levelItemData.AddRow({levelName, index});
  collectibleIntegersLists[size_t(currentEpisodeNumber)].push_back(index);
  AppendUnique(levelsWithItems, levelName);
}

void CollectableController::SaveLevelData(const std::string& currentLevelname,
                                          int currentPickedCollectible) {
  AddRow(currentLevelname, currentPickedCollectible);
  WriteSaveFile();
}

// An index no row and no earlier assignment of the episode holds, while there is one.
std::optional<int> CollectableController::PickUnused() {
  const auto& assigned = collectibleIntegersLists[size_t(currentEpisodeNumber)];
  while (!availableCollectibles.empty()) {
    int a = availableCollectibles[size_t(Random::Range(0, int(availableCollectibles.size())))];
    bool used = !levelItemData.Select(kIndexColumn, a).empty() || Contains(assigned, a);
    // Every drawn index leaves the pool, used or not, which guarantees that the loop ends. From
    // {0, 2, 5} with 2 already assigned, drawing 2 leaves {0, 5} and the loop draws again.
    std::erase(availableCollectibles, a);
    if (!used) return a;
  }
  return std::nullopt;
}

// Returns -1 when no picture names are loaded. Otherwise it always yields an index, repeating
// pictures once no unused one is left.
int CollectableController::PickIndex(bool exhausted) {
  if (collectiblesInBundle.empty()) {
    Log::Warning(
        "Attempting asset loading fix - if collectible still isn't visible - we need to fix it "
        "here");
    return -1;
  }
  if (!exhausted)
    if (auto unused = PickUnused()) return *unused;
  Log::Info(kAllPlacedLine);
  // A pool that still has entries here means exhausted skipped PickUnused; the draw then stays
  // within it and removes nothing. Range must exclude its upper bound, as the result is used as an
  // index.
  if (availableCollectibles.empty()) return Random::Range(0, int(collectiblesInBundle.size()));
  return availableCollectibles[size_t(Random::Range(0, int(availableCollectibles.size())))];
}

// The flag is passed by reference because a stored index that no longer fits turns a lookup into a
// new pick, which the caller then has to save.
int CollectableController::ShownIndex(bool& random, const std::string& levelName) {
  if (!random) {
    auto rows = levelItemData.Select(kLevelColumn, levelName);
    // The level's last row counts, and a level without a row gets index 0.
    int index = rows.empty() ? 0 : levelItemData.Get<int>(rows.back(), kIndexColumn);
    if (index < int(collectiblesInBundle.size())) return index;
    Log::Warningf(
        "{}: the level {} was given picture {}, past the {} pictures of {}; it gets a "
        "new one",
        CollectibleSaveFile::Path(), levelName, index, collectiblesInBundle.size(),
        atlasNames[size_t(currentEpisodeNumber)]);
    // The old rows must go before AddRow stores the new pick, or the level would keep both.
    levelItemData.DeleteRows(kLevelColumn, levelName);
    random = true;
  }
  const auto& assigned = collectibleIntegersLists[size_t(currentEpisodeNumber)];
  // Assignments are counted with repeats: 10 entries for 10 pictures already count as exhausted.
  int index = PickIndex(assigned.size() >= collectiblesInBundle.size());
  if (index >= 0) AddRow(levelName, index);
  return index;
}

void CollectableController::InstantiateNewCollectible(bool random, const std::string& levelName,
                                                      LevelCollectibleController& level) {
  // Brings the bundle and name list up to date first, since the index is meaningless without the
  // right atlas.
  RegisterEpisodeSwitch();
  if (!currentBundle) RegisterEpisodeSwitch();
  int index = ShownIndex(random, levelName);
  if (index < 0 || index >= int(collectiblesInBundle.size()) || !currentAtlas) {
    // The clamp keeps the array access within bounds while the message is built.
    Log::Warningf("The level {} shows no collectible: there is no picture in the atlas {}",
                  levelName, atlasNames[size_t(std::clamp(currentEpisodeNumber, 0, 4))]);
    return;
  }
  auto sprite = currentAtlas->GetSprite(collectiblesInBundle[size_t(index)]);
  Log::Info(sprite ? "Succesfully got sprite from atlas" : "Failed to get sprite from atlas");
  if (sprite) level.UpdateCollectibleSprite(sprite, ItemName(sprite->name(), currentEpisodeNumber));
  // Also covers the case where ShownIndex set the flag; a plain lookup changed nothing and needs
  // no write.
  if (random) WriteSaveFile();
}

// Records the item, then frees the level by removing its row. The index stays in the episode's
// assignment list, so PickUnused will not offer it again.
void CollectableController::AddItemToCollectedList(const std::string& collectedItem,
                                                   const std::string& levelName) {
  Log::Info(collectedItem + " is collected");
  int e = currentEpisodeNumber;
  if (e >= 1 && e <= CollectibleSaveHolder::kEpisodes &&
      !Contains(collectedLists[size_t(e)], collectedItem)) {
    collectedLists[size_t(e)].push_back(collectedItem);
    auto known = CollectedDict.find(collectedItem);
    int partOf = known == CollectedDict.end() || !collectiblesInfo
                     ? 0
                     : collectiblesInfo->AssemblyEpisode(size_t(known->second));
    // An item can belong to the assembly of another episode and is then listed there too;
    // AppendUnique prevents a double entry when both are the same.
    if (partOf > 0) AppendUnique(collectedLists[size_t(partOf)], collectedItem);
  }
  auto at = std::find(collectiblesInBundle.begin(), collectiblesInBundle.end(), collectedItem);
  if (at != collectiblesInBundle.end()) {
    std::erase(availableCollectibles, int(at - collectiblesInBundle.begin()));
    // Refills the pool once it runs empty: with 3 pictures and only index 1 left, collecting that
    // one gives {0, 1, 2}.
    if (availableCollectibles.empty())
      availableCollectibles = AllIndices(collectiblesInBundle.size());
  }
  std::erase(levelsWithItems, levelName);
  levelItemData.DeleteRows(kLevelColumn, levelName);
  WriteSaveFile();
}

void CollectableController::UnlockAllCollectibles() {
  Log::Info("unlocking all collectibles");
  for (int e = 1; e <= CollectibleSaveHolder::kEpisodes; ++e) {
    Log::Info("unlockCollectiblesForEpisode " + std::to_string(e));
    // Loading goes by this number, so each pass sets it first and the names read below belong to
    // episode e.
    currentEpisodeNumber = e;
    LoadNewAssetBundle();
    for (const std::string& item : collectiblesInBundle)
      AppendUnique(collectedLists[size_t(e)], ItemName(item, e));
  }
  if (currentBundle) currentBundle->Unload(true);
  currentBundle.reset();
  currentAtlas.reset();
  // Resetting to 0 makes the next RegisterEpisodeSwitch load a bundle again, even for the episode
  // that was active before.
  currentEpisodeNumber = 0;
  if (auto stickers = FindOrLoadBundle(LevelCollectibleController::kStickerBundle)) {
    if (auto atlas =
            stickers->LoadAsset<SpriteAtlas>(LevelCollectibleController::kStickerAtlasName)) {
      for (const auto& sprite : atlas->GetSprites())
        AppendUnique(collectedLists[1], ItemName(sprite->name(), 0));
    }
    stickers->Unload(false);
  }
  WriteSaveFile();
}

const std::vector<std::string>& CollectableController::AllCollectiblesFromEpisode(
    int episodenumber) const {
  // A static empty list lets the method return a reference for an unknown episode too.
  static const std::vector<std::string> kNone;
  if (episodenumber < 1 || episodenumber > CollectibleSaveHolder::kEpisodes) return kNone;
  return collectedLists[size_t(episodenumber)];
}

std::shared_ptr<AssetBundle> CollectableController::GetCurrentBundleOrNullIfMismatch() const {
  if (!currentBundle || currentEpisodeNumber < 1 || currentEpisodeNumber >= kEpisodeSlots)
    return nullptr;
  // SetCurrentBundle accepts any bundle, so the name is compared before the current one is given
  // out.
  return currentBundle->name() == bundleNames[size_t(currentEpisodeNumber)] ? currentBundle
                                                                            : nullptr;
}

void CollectableController::SetCurrentBundle(std::shared_ptr<AssetBundle> bundle) {
  // Replaces only the bundle; currentAtlas and the name list stay as they were.
  currentBundle = std::move(bundle);
}

}  // namespace velbrook::hoistling
