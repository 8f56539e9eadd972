#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/core/Singleton.h"

namespace velbrook::engine {
class SpriteAtlas;
}

namespace velbrook::hoistling {

// The collectible and sticker atlases for the workshop's parts: finds each sprite by its
// lower-case name. A missing bundle or atlas is an error line; the workshop then goes without.
class AssetBundleLoader : public Singleton<AssetBundleLoader> {
 public:
  int episode = 0;
  std::shared_ptr<engine::SpriteAtlas> currentAtlas;
  std::map<std::string, std::string> spriteDictionary;
  std::shared_ptr<engine::SpriteAtlas> stickerAtlas;
  std::string stickerBundleName = "collectibles_stickers";
  std::string stickerAltasName = "collectables_stickers_atlas";

  std::shared_ptr<engine::SpriteAtlas> InitializeAtlas();
  int getEpNumber() const;
  // Null, with the error line, when the bundle or its atlas is missing.
  std::shared_ptr<engine::SpriteAtlas> LoadAtlasFromBundle(const std::string& assetBundleName,
                                                           bool isSticker);

  static void Describe(engine::TypeDescriber<AssetBundleLoader>& d);
};

}  // namespace velbrook::hoistling
