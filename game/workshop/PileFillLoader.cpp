/*
 * Decides which items the piles may offer by setting isCollected, which Pile reads in episodes 1
 * to 4. OnStart reads the collected names for the episode, lower-cases them and compares them with
 * each item's object name, ItemName and, for stickers, sheet name. If no item matches, a second
 * pass marks every item not flagged dontUse as collected.
 */
#include "game/workshop/PileFillLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/collectibles/CollectibleSaveFile.h"
#include "game/workshop/AssemblyItemManager.h"
#include "game/workshop/Pile.h"
#include "game/workshop/PileManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

std::string Lower(std::string s) {
  // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
  // can hold for letters outside ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Both sides lower-cased: an item named "Wheel" matches a collected "wheel" and the reverse.
bool Lists(const std::vector<std::string>& collected, const std::string& name) {
  // An empty name matches nothing, even if the collected list holds an empty entry.
  return !name.empty() &&
         std::find(collected.begin(), collected.end(), Lower(name)) != collected.end();
}

std::string SheetName(StickerSheet sheet) {
  const std::string* name =
      DescribeEnum(static_cast<StickerSheet*>(nullptr)).NameOf(static_cast<int64_t>(sheet));
  // A sheet without a registered name gives an empty string, which Lists never matches.
  return name ? *name : std::string();
}

// Passes over missing piles, piles without content and items without an AssemblyItemManager, so f
// can rely on a valid item.
template <class F>
void ForEachItem(PileManager& manager, F&& f) {
  for (auto& pile : manager.Piles) {
    if (!pile || !pile->Pile_Content) continue;
    for (Transform* item : pile->Pile_Content->children()) {
      if (auto* m = item->gameObject().GetComponent<AssemblyItemManager>()) f(*m);
    }
  }
}

}  // namespace

void PileFillLoader::Describe(TypeDescriber<PileFillLoader>& d) {
  d.Base<Behaviour>()
      .Field("episodeNumber", &PileFillLoader::episodeNumber)
      .Field("pileManager", &PileFillLoader::pileManager);
}

void PileFillLoader::OnStart() {
  collectedItems = LoadFromSaveFile(episodeNumber);
  // Lists lower-cases only the item's name, so this list must be lower-cased before it is
  // searched. Other callers of ActivatePileContent have to do the same.
  for (std::string& name : collectedItems) name = Lower(name);
  ActivatePileContent(collectedItems);
}

std::vector<std::string> PileFillLoader::LoadFromSaveFile(int episode) {
  // A missing save file counts as nothing collected, which leads to all content being offered.
  if (!Files::Exists(CollectibleSaveFile::Path())) {
    Log::Info("no save file found");
    return {};
  }
  return CollectibleSaveFile::CollectedNames(episode);
}

void PileFillLoader::ActivatePileContent(const std::vector<std::string>& collected) {
  if (!pileManager) {
    Log::Warning(gameObject().name() +
                 ": PileFillLoader has no pileManager; the piles offer what they were built with");
    return;
  }
  ForEachItem(*pileManager, [&](AssemblyItemManager& item) {
    const std::string& name = item.gameObject().name();
    if (item.ItemName.empty()) {
      Log::Warning("The ItemName of " + name + " has not been set");
      // An item without an ItemName is left as it was, even if its object name was collected; only
      // the second pass below can still mark it.
      return;
    }
    if (item.dontUse) {
      item.isCollected = false;
      return;
    }
    // One match is enough: with "wheel" collected, an object named "Part" whose ItemName is
    // "Wheel" is offered.
    item.isCollected = Lists(collected, name) || Lists(collected, item.ItemName) ||
                       (item.isSticker && Lists(collected, SheetName(item.sheet)));
    if (!item.isCollected) return;
    // A single match anywhere turns off the second pass, so the items that were not collected stay
    // out of the piles.
    contentLoaded = true;
    item.LoadSpriteFromBundle();
  });
  if (contentLoaded) return;
  Log::Info("no collectibles are found - Loading all content");
  ForEachItem(*pileManager, [](AssemblyItemManager& item) { item.isCollected = !item.dontUse; });
}

}  // namespace velbrook::hoistling
