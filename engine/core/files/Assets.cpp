/*
 * Turns asset paths into shared objects and keeps them in a cache that belongs to the running
 * engine. Load picks a loader by the wanted type, looks in the cache, and runs the loader only on
 * a miss; data assets then go through LoadDataAssetFile, which builds the object from JSON field
 * by field. Resources::Load shares that cache and reader but bypasses the loaders. The loader list
 * outlives each engine, while loading, unloading and counting need a current one.
 */
#include "engine/core/files/Assets.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace {

struct LoaderEntry {
  const TypeInfo* type;
  Assets::Loader load;
};

std::vector<LoaderEntry>& Loaders() {
  static std::vector<LoaderEntry> loaders;
  return loaders;
}

// The engine's loaded assets by kind and path: prefab templates among them are objects of its
// run, and a data asset may be changed while the game runs.
struct LoadedAssets {
  std::map<std::string, std::shared_ptr<Asset>> byKey;
};

std::map<std::string, std::shared_ptr<Asset>>& Cache() {
  return Engine::Current().RunState<LoadedAssets>().byKey;
}

// The loader of the most derived registered type that `wanted` is.
const LoaderEntry* LoaderFor(const TypeInfo& wanted) {
  const LoaderEntry* best = nullptr;
  for (const LoaderEntry& e : Loaders()) {
    if (!wanted.IsA(*e.type)) continue;
    // With loaders for a base and a derived type that both fit, the derived one wins whichever was
    // registered first.
    if (!best || e.type->IsA(*best->type)) best = &e;
  }
  return best;
}

std::shared_ptr<Asset> LoadDataAsset(const std::string& path, const TypeInfo& wanted,
                                     LoadContext& ctx) {
  return Assets::LoadDataAssetFile(Paths::ContentPath() + "/assets/" + path + ".json", wanted, ctx);
}

}  // namespace

void Assets::RegisterLoading() {
  RegisterLoader(TypeOf<DataAsset>(), LoadDataAsset);
}

void Assets::RegisterLoader(const TypeInfo& type, Loader loader) {
  for (LoaderEntry& e : Loaders()) {
    if (e.type != &type) continue;
    e.load = std::move(loader);
    return;
  }
  // Only the address is stored, so the TypeInfo must outlive the list.
  Loaders().push_back({&type, std::move(loader)});
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const TypeInfo& wanted,
                                    LoadContext& ctx) {
  const LoaderEntry* loader = LoaderFor(wanted);
  if (!loader) {
    ctx.Error(fmt::format("{} is not a kind of asset that can be loaded", wanted.name));
    return nullptr;
  }
  // The key names the loader's type, not the wanted one, so asking for one path as a base and as a
  // derived type finds the same object, e.g. "DataAsset:cranes/big".
  std::string key = loader->type->name + ":" + path;
  auto& cache = Cache();
  auto it = cache.find(key);
  std::shared_ptr<Asset> asset;
  if (it != cache.end()) {
    asset = it->second;
  } else {
    asset = loader->load(path, wanted, ctx);
    // Failures are not cached, so the next request tries again.
    if (!asset) return nullptr;
    if (asset->assetPath().empty()) asset->SetAssetPath(path);
    cache[key] = asset;
  }
  // A cached object may have been loaded for another wanted type, so hits need this check too; on
  // a mismatch it stays cached.
  if (!wanted.IsInstance(asset.get())) {
    const Asset& loaded = *asset;
    ctx.Error(fmt::format("asset \"{}\" is a {}, not a {}", path,
                          TypeRegistry::ShortName(typeid(loaded)), wanted.name));
    return nullptr;
  }
  return asset;
}

std::shared_ptr<Asset> Assets::LoadDataAssetFile(const std::string& file, const TypeInfo& wanted,
                                                 LoadContext& outer) {
  auto text = Files::ReadAllText(file);
  if (!text) {
    outer.Error(fmt::format("asset file \"{}\" not found", file));
    return nullptr;
  }
  // From here on errors are reported against the asset's own file; a file that can't be read is
  // reported to whoever asked for it.
  LoadContext ctx(file);
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    ctx.Error("malformed JSON: " + error);
    return nullptr;
  }
  const Json& j = *json;
  if (!j.contains("type") || !j["type"].is_string()) {
    ctx.Error("a data asset needs \"type\": KIND");
    return nullptr;
  }
  const TypeInfo* type = TypeRegistry::Instance().Find(j["type"].get<std::string>());
  if (!type || type->kind != TypeKind::Asset || !type->createAsset) {
    ctx.Error(fmt::format("unknown asset kind \"{}\"", j["type"].get<std::string>()));
    return nullptr;
  }
  if (!type->IsA(wanted)) {
    ctx.Error(fmt::format("{} is not a {}", type->name, wanted.name));
    return nullptr;
  }
  std::shared_ptr<Asset> asset = type->createAsset();
  // Field readers take an untyped pointer, so it must point to the concrete type rather than to
  // the Asset base.
  void* self = type->castObject(asset.get());
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    FieldScope scope(ctx, type->name + "." + it.key());
    const FieldInfo* field = type->FindField(it.key());
    if (!field) {
      // An unknown field is reported and skipped; the asset still loads with the rest.
      ctx.Error(fmt::format("{} has no field \"{}\"", type->name, it.key()));
      continue;
    }
    field->read(self, it.value(), ctx);
  }
  SceneLoader::ResolveDeferred(ctx, {});
  asset->SetName(std::filesystem::path(file).stem().string());
  return asset;
}

void Assets::UnloadUnused() {
  auto& cache = Cache();
  // Prefab templates stay: references to them do not hold the asset.
  std::erase_if(cache, [](const auto& entry) {
    // A count of 1 means the cache is the only owner. This is one pass in key order, so an asset
    // released by a later entry stays until the next call.
    return entry.second.use_count() == 1 && !dynamic_cast<Prefab*>(entry.second.get());
  });
}

void Assets::Clear() {
  // Without an engine there is nothing loaded, but prefab texts may still be kept.
  if (Engine::Exists()) Cache().clear();
  SceneLoader::ClearPrefabCache();
}

size_t Assets::CachedCount() {
  return Cache().size();
}

std::shared_ptr<Asset> Resources::Load(const std::string& name, const TypeInfo& wanted) {
  std::string file = Paths::ContentPath() + "/resources/" + name + ".json";
  // Checked before the cache, so a missing file gives null without an error even if its asset is
  // cached.
  if (!Files::Exists(file)) return nullptr;
  LoadContext ctx(file);
  std::string key = "resources:" + name;
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return wanted.IsInstance(it->second.get()) ? it->second : nullptr;
  auto asset = Assets::LoadDataAssetFile(file, wanted, ctx);
  if (asset) cache[key] = asset;
  return asset;
}

}  // namespace velbrook::engine
