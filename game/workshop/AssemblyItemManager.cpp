/*
 * Gives a collectible item its picture by looking up ItemName in the bundle loader's dictionary
 * and fetching that sprite from an atlas. Atlases are kept on the loader, so items share one and
 * only the first request has to load it.
 */
#include "game/workshop/AssemblyItemManager.h"

#include "engine/core/files/Log.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/collectibles/AssetBundleLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AssemblyItemManager::Describe(TypeDescriber<AssemblyItemManager>& d) {
  d.Base<Behaviour>()
      .Field("isCollected", &AssemblyItemManager::isCollected)
      .Field("sheet", &AssemblyItemManager::sheet)
      .Field("isSticker", &AssemblyItemManager::isSticker)
      .Field("SpriteRendere", &AssemblyItemManager::SpriteRendere)
      .Field("ItemName", &AssemblyItemManager::ItemName)
      .Field("dontUse", &AssemblyItemManager::dontUse);
}

namespace {

std::shared_ptr<SpriteAtlas> AtlasFor(AssetBundleLoader& loader, bool isSticker) {
  if (!isSticker) return loader.currentAtlas ? loader.currentAtlas : loader.InitializeAtlas();
  if (!loader.stickerAtlas) {
    // The episode number is stored on the loader before the sticker atlas is requested.
    loader.episode = loader.getEpNumber();
    loader.stickerAtlas = loader.LoadAtlasFromBundle(loader.stickerBundleName, true);
  }
  return loader.stickerAtlas;
}

}  // namespace

void AssemblyItemManager::LoadSpriteFromBundle() {
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  if (!loader) return;
  std::shared_ptr<SpriteAtlas> atlas = AtlasFor(*loader, isSticker);
  if (!atlas) {
    Log::Error("SpriteAtlas was STILL null in AssemblyItemManager...");
    return;
  }
  // find() leaves the dictionary unchanged for an unknown name, where operator[] would add an
  // empty entry.
  auto entry = loader->spriteDictionary.find(ItemName);
  auto sprite = entry == loader->spriteDictionary.end() ? nullptr : atlas->GetSprite(entry->second);
  // The two kinds differ when no picture is found: an ordinary item keeps its current sprite,
  // while a sticker logs a warning and has its sprite cleared.
  if (!sprite && !isSticker) return;
  if (!sprite) Log::Warning("Failed to get sprite from atlas " + ItemName);
  if (SpriteRendere) SpriteRendere->sprite = sprite;
}

}  // namespace velbrook::hoistling
