#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/files/Asset.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {

// Finds assets by path and type and keeps one copy of each while it is used.
// Each asset kind decides where its paths point:
//   data assets  content/assets/PATH.json
//   prefabs      content/PATH.prefab.json (paths start with "prefabs/")
// and other kinds (clips, sprites, timelines ...) register loaders of their own.
class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path,
                                                      const TypeInfo& wanted, LoadContext& ctx)>;
  // A loader serves its type and every type derived from it; the most derived one wins. Each
  // engine's modules register again: a type's later loader replaces its earlier one.
  static void RegisterLoader(const TypeInfo& type, Loader loader);
  // Data assets; the core module calls this.
  static void RegisterLoading();

  // Reports a missing or unreadable asset through the context and returns nothing.
  static std::shared_ptr<Asset> Load(const std::string& path, const TypeInfo& wanted,
                                     LoadContext& ctx);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    LoadContext ctx(path);
    return std::dynamic_pointer_cast<T>(Load(path, TypeOf<T>(), ctx));
  }

  // Reads a data asset file of any described kind: { "type": NAME, fields... }.
  static std::shared_ptr<Asset> LoadDataAssetFile(const std::string& file, const TypeInfo& wanted,
                                                  LoadContext& ctx);

  // Frees cached assets that nothing else holds.
  static void UnloadUnused();
  static void Clear();
  static size_t CachedCount();
};

// Data assets by name from content/resources/NAME.json.
class Resources {
 public:
  static std::shared_ptr<Asset> Load(const std::string& name, const TypeInfo& wanted);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(Load(name, TypeOf<T>()));
  }
};

}  // namespace velbrook::engine
