#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace velbrook::engine {

// A folder of assets shipped in the streaming-assets folder (Android/<bundle name>/), loaded as
// one unit and unloaded as one. Assets are loaded from it by name; unloading with its objects
// drops every asset loaded from it.
class AssetBundle {
 public:
  // Null, with an error line, when the folder does not exist.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& folder);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  // The bundle's file of that name (without extension), or empty.
  std::string FindFile(const std::string& assetName, const std::string& extension) const;
  // Keeps an asset loaded from the bundle, so that unloading can release it.
  void Track(std::shared_ptr<Asset> asset) { loaded_.push_back(std::move(asset)); }
  const std::vector<std::shared_ptr<Asset>>& loadedAssets() const { return loaded_; }
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::string name_;
  std::string folder_;
  std::vector<std::shared_ptr<Asset>> loaded_;
};

}  // namespace velbrook::engine
