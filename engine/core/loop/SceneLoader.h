#pragma once

#include <string>
#include <vector>

#include <memory>

#include "engine/core/files/Asset.h"
#include "engine/core/reflection/JsonFwd.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

class GameObject;
class Scene;
class Transform;

// A prefab file (content/prefabs/NAME.prefab.json, one object description) as an asset: an
// inactive template tree that Instantiate copies. Fields of type Ref<GameObject> (or of a
// component) name one with "asset:prefabs/NAME".
class Prefab : public Asset {
 public:
  ~Prefab() override;
  GameObject* root() const { return root_; }

 private:
  friend class SceneLoader;
  GameObject* root_ = nullptr;
};

// Builds object trees from scene and prefab data. Every object is built inactive; references
// are resolved once the whole tree exists; the caller then brings it to life.
//
// An object description:
//   { "name": N, "tag": T, "layer": L, "active": B, "position": [x, y, z],
//     "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//     "components": [ { "type": KIND, FIELD: VALUE ... } ], "children": [ ... ] }
// or a prefab instance { "prefab": "prefabs/NAME", any of the keys above (replacing the
// prefab root's), "override": { "PATH#Kind": { FIELD: VALUE }, "PATH": { KEY: VALUE } } }.
class SceneLoader {
 public:
  // Builds a scene file's { "objects": [...] } into `scene` and returns the new roots.
  static std::vector<GameObject*> BuildScene(const Json& data, Scene& scene, LoadContext& ctx);
  static GameObject* BuildObject(const Json& desc, Scene* scene, Transform* parent,
                                 LoadContext& ctx);
  static void ResolveDeferred(LoadContext& ctx, const std::vector<GameObject*>& roots);
  // Builds a prefab template from its file; never activated.
  static std::shared_ptr<Prefab> LoadPrefab(const std::string& path, LoadContext& ctx);
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();
  // The asset loader behind LoadPrefab.
  static std::shared_ptr<Asset> MakePrefab(const std::string& path, LoadContext& ctx);
  static void ClearPrefabCache();

  // The object or component a reference text names, or null with `error` set.
  static Object* Resolve(const std::string& text, GameObject* holder, const TypeInfo& wanted,
                         const std::vector<GameObject*>& roots, LoadContext& ctx,
                         std::string& error);

 private:
  static GameObject* Build(const Json& desc, Scene* scene, Transform* parent, LoadContext& ctx,
                           int depth);
  static void BuildChildren(const Json& list, Scene* scene, GameObject& g, LoadContext& ctx,
                            int depth);
  static void ReadObjectKeys(const Json& d, GameObject& g, LoadContext& ctx);
  static void ReadComponent(const Json& entry, GameObject& g, LoadContext& ctx);
  static bool ExpandPrefab(const Json& instance, Json& out, LoadContext& ctx, int depth);
  static const Json* PrefabData(const std::string& path, LoadContext& ctx);
};

}  // namespace velbrook::engine
