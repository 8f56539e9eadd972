#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

// A folder of assets shipped in the streaming-assets folder (Android/<bundle name>/), loaded as
// one unit and unloaded as one. Assets are loaded from it by name; unloading with its objects
// drops every asset loaded from it.
class AssetBundle {
 public:
  // Reads one asset of a kind from a bundle; null with `error` set when it cannot.
  using Loader = std::function<std::shared_ptr<Asset>(const AssetBundle& bundle,
                                                      const std::string& name, std::string& error)>;
  // The folder that registers a kind names how bundles hold it; registering again replaces.
  static void RegisterLoader(const TypeInfo& type, Loader loader);

  // Null, with an error line, when the folder does not exist.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& folder);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  // The bundle's file of that name (without extension), or empty.
  std::string FindFile(const std::string& assetName, const std::string& extension) const;
  // The asset of that name and kind, the same object for every call until the bundle is unloaded
  // with its objects. Null when the bundle has none; an asset that exists but cannot be read is
  // an error line naming its file.
  std::shared_ptr<Asset> LoadAsset(const std::string& name, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name, TypeOf<T>()));
  }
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
