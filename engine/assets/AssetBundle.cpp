/*
 * Loads folders as named bundles and reads assets from them through loaders registered per kind.
 * The list of loaded bundles belongs to the current engine's run state, while the loader table is
 * shared by the whole process. LoadAsset looks among the bundle's own assets first and calls a
 * loader only on a miss, so a kind must be registered before its first load.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {
namespace fs = std::filesystem;
namespace {
// The bundles the engine has loaded and not unloaded.
struct LoadedBundles {
  // Shares ownership, so a loaded bundle stays alive even when the caller drops its pointer.
  std::vector<std::shared_ptr<AssetBundle>> list;
};

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  return Engine::Current().RunState<LoadedBundles>().list;
}

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
std::map<const TypeInfo*, AssetBundle::Loader>& Loaders() {
  static std::map<const TypeInfo*, AssetBundle::Loader> loaders;
  return loaders;
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Errorf("Unable to open the asset bundle {}", folder);
    return nullptr;
  }
  std::string name = fs::path(folder).filename().string();
  // Only the last part of the path counts: a/ui and b/ui are both named ui and cannot be loaded
  // together.
  for (const auto& b : Loaded()) {
    if (b->name_ == name) {
      Log::Errorf(
          "The asset bundle {} can't be loaded because another with the same name is already "
          "loaded",
          name);
      return nullptr;
    }
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = name;
  bundle->folder_ = folder;
  Loaded().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  return Loaded();
}

std::string AssetBundle::FindFile(const std::string& assetName,
                                  const std::string& extension) const {
  std::error_code ec;
  fs::path file = fs::path(folder_) / (assetName + extension);
  return fs::is_regular_file(file, ec) ? file.string() : std::string();
}

void AssetBundle::RegisterLoader(const TypeInfo& type, Loader loader) {
  Loaders()[&type] = std::move(loader);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, const TypeInfo& type) {
  for (const auto& asset : loaded_) {
    const Asset& held = *asset;
    // Compares the object's actual type, so a request for a base type does not match a held asset
    // of a derived type.
    if (held.name() == name && std::type_index(typeid(held)) == type.type) return asset;
  }
  auto loader = Loaders().find(&type);
  if (loader == Loaders().end()) {
    Log::Errorf("The asset bundle {} cannot load \"{}\": no loader reads the kind {}", name_, name,
                type.name);
    return nullptr;
  }
  std::string error;
  auto asset = loader->second(*this, name, error);
  if (!asset) {
    Log::Errorf("The asset bundle {} cannot load \"{}\": {}", name_, name, error);
    return nullptr;
  }
  // The search above matches by name, so the asset must carry the requested name before it is
  // tracked.
  asset->SetName(name);
  Track(asset);
  return asset;
}

// Clearing the list drops only the bundle's own references; an asset still held elsewhere lives
// on. Without the flag the assets stay in the bundle for as long as someone holds it.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) loaded_.clear();
  // Keep this last: the list may own the final reference to this bundle, and no member may be
  // touched after it is gone.
  std::erase_if(Loaded(), [this](const auto& b) { return b.get() == this; });
}

}  // namespace velbrook::engine
