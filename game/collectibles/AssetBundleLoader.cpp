/*
 * Finds the sprite atlas for the current episode and records its sprite names for lookup.
 * InitializeAtlas works out the episode, then LoadAtlasFromBundle fetches the bundle, shares it
 * with CollectableController and fills spriteDictionary.
 */
#include "game/collectibles/AssetBundleLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteAtlas.h"
#include "game/collectibles/CollectableController.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void AssetBundleLoader::Describe(TypeDescriber<AssetBundleLoader>& d) {
  d.Base<Behaviour>()
      .Field("stickerBundleName", &AssetBundleLoader::stickerBundleName)
      .Field("stickerAltasName", &AssetBundleLoader::stickerAltasName);
}

int AssetBundleLoader::getEpNumber() const {
  LevelLoader* loader = LevelLoader::Instance();
  // The loader's number wins; only without one is the third character of the scene name tried, so
  // "ep2_04" gives 2.
  if (loader && loader->CurrentEpisodeNumber != 0) return loader->CurrentEpisodeNumber;
  Scene* scene = gameObject().scene();
  const std::string name = scene ? scene->name() : std::string();
  // The cast matters because std::isdigit is undefined for negative char values.
  return name.size() > 2 && std::isdigit(static_cast<unsigned char>(name[2])) ? name[2] - '0' : 0;
}

std::shared_ptr<SpriteAtlas> AssetBundleLoader::InitializeAtlas() {
  // Must be set before the load, which reads episode to choose the atlas name. Outside 1 to 4 the
  // method stops and currentAtlas keeps its former value.
  episode = getEpNumber();
  if (episode < 1 || episode >= CollectableController::kEpisodeSlots) {
    Log::Errorf("AssetBundleLoader has no collectible bundle for episode {}", episode);
    return nullptr;
  }
  currentAtlas = LoadAtlasFromBundle(CollectableController::bundleNames[size_t(episode)], false);
  return currentAtlas;
}

std::shared_ptr<SpriteAtlas> AssetBundleLoader::LoadAtlasFromBundle(
    const std::string& assetBundleName, bool isSticker) {
  CollectableController* collectibles = CollectableController::Instance();
  std::shared_ptr<AssetBundle> bundle =
      collectibles && !isSticker ? collectibles->GetCurrentBundleOrNullIfMismatch() : nullptr;
  if (!bundle) bundle = CollectableController::FindOrLoadBundle(assetBundleName);
  if (!bundle) {
    Log::Error("AssetBundleLoader failed to get current bundle for platform " +
               std::string(CollectableController::kBundleFolder) + " with name " + assetBundleName);
    return nullptr;
  }
  bool episodeKnown = episode >= 1 && episode < CollectableController::kEpisodeSlots;
  std::string atlasName = isSticker      ? stickerAltasName
                          : episodeKnown ? CollectableController::atlasNames[size_t(episode)]
                                         : std::string();
  // Sticker bundles are not handed over, so the controller's current bundle stays an episode one.
  if (!isSticker && collectibles) collectibles->SetCurrentBundle(bundle);
  auto atlas = atlasName.empty() ? nullptr : bundle->LoadAsset<SpriteAtlas>(atlasName);
  if (!atlas) {
    Log::Error("AssetBundleLoader failed to find atlas in bundle name " + assetBundleName);
    return nullptr;
  }
  for (const auto& sprite : atlas->GetSprites()) {
    std::string name = CollectableController::ItemName(sprite->name(), 0);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Maps the lower-case name to the real spelling. With emplace the first of two names differing
    // only in case stays, and entries from earlier loads remain.
    spriteDictionary.emplace(lower, name);
  }
  return atlas;
}

}  // namespace velbrook::hoistling
