/*
 * Turns JSON descriptions into trees of GameObjects, for scenes and for prefab templates. Build
 * works down the tree: it flattens a prefab instance into a plain description, creates the object,
 * then reads its own keys, its components and its children. References between objects are
 * collected in the LoadContext and assigned by ResolveDeferred once the whole tree exists, since a
 * target may be built later than its user. Bad data is reported to the context and skipped where
 * possible, so one load can list many errors. Prefab files are parsed once and kept in a cache
 * shared by all loads.
 */
#include "engine/core/loop/SceneLoader.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {
namespace {

// Limits a chain of prefabs that are themselves instances of prefabs. The count restarts for each
// object, so a prefab that holds itself among its children is stopped by kMaxObjectDepth instead.
constexpr int kMaxPrefabDepth = 16;
// Building, copying and destroying a tree recurse once per level.
constexpr int kMaxObjectDepth = 64;

// Map nodes do not move, so pointers to cached entries stay valid while other prefabs are added.
std::map<std::string, Json>& PrefabJsonCache() {
  static std::map<std::string, Json> cache;
  return cache;
}

// ReadObjectKeys reports any key not listed here, so a new key has to be added to this list as
// well as read there.
const char* const kObjectKeys[] = {"name",     "tag",      "layer",   "active",
                                   "position", "rotation", "scale",   "components",
                                   "children", "prefab",   "override"};

bool IsObjectKey(const std::string& key) {
  for (const char* k : kObjectKeys) {
    if (key == k) return true;
  }
  return false;
}

// Writes out only on success. A two-element array keeps the z already in out: [5, 6] read over (1,
// 2, 3) gives (5, 6, 3). Only scale may also be a single number.
bool ReadVector(const Json& j, Vector3& out, LoadContext& ctx, const char* key) {
  FieldScope scope(ctx, key);
  if (j.is_number() && std::string(key) == "scale") {
    auto s = JsonNumber<float>(j);
    if (!s) {
      ctx.Error(fmt::format("{} is out of range", j.dump()));
      return false;
    }
    out = Vector3(*s);
    return true;
  }
  float v[3] = {out.x, out.y, out.z};
  if (!j.is_array() || j.size() < 2 || j.size() > 3) {
    ctx.Error(fmt::format("expected [x, y] or [x, y, z], found {}", j.dump()));
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    auto n = JsonNumber<float>(j[i]);
    if (!n) {
      ctx.Error(fmt::format("expected a number in a float's range, found {}", j[i].dump()));
      return false;
    }
    v[i] = *n;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

// Finds the description of the object at PATH (names separated by '/') inside a prefab's data.
Json* FindInDescription(Json& root, std::string_view path) {
  Json* current = &root;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string part(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" means "a/b" and an empty path gives the root itself.
    // Among siblings of the same name the first one wins.
    if (part.empty()) continue;
    Json* next = nullptr;
    if (current->contains("children") && (*current)["children"].is_array()) {
      for (Json& child : (*current)["children"]) {
        if (child.is_object() && child.value("name", "") == part) {
          next = &child;
          break;
        }
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

// Adds to the list already there; a missing or non-array value is first replaced by an empty list.
void Append(Json& into, const char* key, const Json& items) {
  if (!into.contains(key) || !into[key].is_array()) into[key] = Json::array();
  for (const Json& item : items) into[key].push_back(item);
}

}  // namespace

// The prefab owns its template tree, but DestroyNow is called only while an engine still exists.
Prefab::~Prefab() {
  if (root_ && Engine::Exists()) DestroyNow(root_);
}

// Returns a pointer into the cache, valid until ClearPrefabCache. Failures are not cached, so each
// later request reads the file and reports the error again.
const Json* SceneLoader::PrefabData(const std::string& path, LoadContext& ctx) {
  auto& cache = PrefabJsonCache();
  auto it = cache.find(path);
  if (it != cache.end()) return &it->second;
  std::string file = Paths::ContentPath() + "/" + path + ".prefab.json";
  auto text = Files::ReadAllText(file);
  if (!text) {
    ctx.Error(fmt::format("prefab \"{}\" not found ({})", path, file));
    return nullptr;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    ctx.Error(fmt::format("prefab \"{}\" is malformed JSON: {}", path, error));
    return nullptr;
  }
  return &cache.emplace(path, std::move(*json)).first->second;
}

void SceneLoader::ClearPrefabCache() {
  PrefabJsonCache().clear();
}

// Merges an instance over its prefab's data; the caller must have checked that "prefab" is
// present. Components and children are appended, other keys replace the prefab's. If the instance
// adds component C to prefab P, which adds B to prefab Q holding A, the first pass gives B, C and
// the recursive one A, B, C. Returns false when the object cannot be built at all; a single bad
// override is reported and skipped.
bool SceneLoader::ExpandPrefab(const Json& instance, Json& out, LoadContext& ctx, int depth) {
  if (depth > kMaxPrefabDepth) {
    ctx.Error("prefabs nest too deeply (does a prefab contain itself?)");
    return false;
  }
  if (!instance["prefab"].is_string()) {
    ctx.Error("\"prefab\" must name a prefab, such as \"prefabs/mouse\"");
    return false;
  }
  const Json* data = PrefabData(instance["prefab"].get<std::string>(), ctx);
  if (!data) return false;
  out = *data;
  for (auto it = instance.begin(); it != instance.end(); ++it) {
    const std::string& key = it.key();
    // The instance's "override" must not replace one copied from the prefab, which the recursive
    // call below still has to apply.
    if (key == "prefab" || key == "override") continue;
    if (key == "components" || key == "children") {
      Append(out, key.c_str(), it.value());
    } else {
      out[key] = it.value();
    }
  }
  if (out.contains("prefab")) {
    // A prefab that is itself an instance of another prefab.
    Json inner;
    if (!ExpandPrefab(out, inner, ctx, depth + 1)) return false;
    out = std::move(inner);
  }
  // Applied after the nested expansion, so overrides can reach objects that come from an inner
  // prefab, and they win over that prefab's own overrides.
  if (!instance.contains("override")) return true;
  const Json& overrides = instance["override"];
  if (!overrides.is_object()) {
    ctx.Error("\"override\" must map \"PATH#Kind\" to fields");
    return false;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    std::string key = it.key();
    // "arm/hand#K" gives path "arm/hand" and kind "K"; "#K" addresses a component of the root, and
    // "arm" without a hash sets keys of the object itself.
    size_t hash = key.find('#');
    std::string path = key.substr(0, hash);
    std::string kind = hash == std::string::npos ? "" : key.substr(hash + 1);
    Json* target = FindInDescription(out, path);
    if (!target) {
      ctx.Error(fmt::format("override \"{}\": no object \"{}\" in the prefab", key, path));
      continue;
    }
    if (!it.value().is_object()) {
      ctx.Error(fmt::format("override \"{}\" must be an object of fields", key));
      continue;
    }
    if (kind.empty()) {
      // Values are replaced whole here, so overriding "components" or "children" swaps the list
      // instead of appending to it.
      for (auto f = it.value().begin(); f != it.value().end(); ++f) (*target)[f.key()] = f.value();
      continue;
    }
    Json* component = nullptr;
    if (target->contains("components")) {
      // With two components of the same kind on the object, only the first can be overridden.
      for (Json& c : (*target)["components"]) {
        if (c.is_object() && c.value("type", "") == kind) {
          component = &c;
          break;
        }
      }
    }
    if (!component) {
      ctx.Error(fmt::format("override \"{}\": the object has no {}", key, kind));
      continue;
    }
    for (auto f = it.value().begin(); f != it.value().end(); ++f) (*component)[f.key()] = f.value();
  }
  return true;
}

// Objects that fail to build are left out of the result and the rest still load. Unknown top-level
// keys are reported but do not stop the load.
std::vector<GameObject*> SceneLoader::BuildScene(const Json& data, Scene& scene, LoadContext& ctx) {
  std::vector<GameObject*> roots;
  if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
    ctx.Error("a scene file holds { \"objects\": [ ... ] }");
    return roots;
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (it.key() != "objects") ctx.Error(fmt::format("unknown key \"{}\"", it.key()));
  }
  for (const Json& desc : data["objects"]) {
    if (GameObject* g = Build(desc, &scene, nullptr, ctx, 0)) roots.push_back(g);
  }
  // Runs after every root is built, so a reference may point to an object further down the file.
  ResolveDeferred(ctx, roots);
  return roots;
}

// Does not call ResolveDeferred as BuildScene does; references collected in ctx stay pending until
// the caller resolves them.
GameObject* SceneLoader::BuildObject(const Json& desc, Scene* scene, Transform* parent,
                                     LoadContext& ctx) {
  return Build(desc, scene, parent, ctx, 0);
}

// Returns null if the description is not an object or its prefab cannot be expanded; a child that
// fails does not affect its parent. With neither parent nor scene the new object is a detached
// root, which is what MakePrefab needs.
GameObject* SceneLoader::Build(const Json& desc, Scene* scene, Transform* parent, LoadContext& ctx,
                               int depth) {
  std::string parentPath = parent ? parent->gameObject().Path() : "";
  if (!desc.is_object()) {
    ctx.SetObjectPath(parentPath);
    ctx.Error(fmt::format("an object description must be a JSON object, found {}", desc.dump()));
    return nullptr;
  }
  Json expanded;
  const Json* d = &desc;
  if (desc.contains("prefab")) {
    // The object does not exist yet, so its path for error messages is put together from the
    // parent's path and the description.
    ctx.SetObjectPath(parentPath + "/" + desc.value("name", "?"));
    if (!ExpandPrefab(desc, expanded, ctx, 0)) return nullptr;
    d = &expanded;
  }
  std::string name = "GameObject";
  if (d->contains("name") && (*d)["name"].is_string()) name = (*d)["name"].get<std::string>();
  auto* g = new GameObject(name, scene, true);
  // Linked into the tree before anything is read, so that Path gives its full place for the errors
  // that follow.
  if (parent) {
    g->transform().AttachTo(parent, -1);
  } else if (scene) {
    scene->roots_.push_back(g);
  }
  ctx.SetObjectPath(g->Path());
  ReadObjectKeys(*d, *g, ctx);
  if (d->contains("components")) {
    const Json& list = (*d)["components"];
    if (!list.is_array()) {
      ctx.Error("\"components\" must be a list");
    } else {
      for (const Json& entry : list) {
        ctx.SetObjectPath(g->Path());
        ReadComponent(entry, *g, ctx);
      }
    }
  }
  if (d->contains("children")) {
    const Json& list = (*d)["children"];
    if (!list.is_array()) {
      ctx.SetObjectPath(g->Path());
      ctx.Error("\"children\" must be a list");
    } else {
      BuildChildren(list, scene, *g, ctx, depth + 1);
    }
  }
  return g;
}

void SceneLoader::BuildChildren(const Json& list, Scene* scene, GameObject& g, LoadContext& ctx,
                                int depth) {
  // The root is depth 0, so levels 0 to 63 are built and children at 64 are refused. The object at
  // the limit stays, and an empty list there is no error.
  if (!list.empty() && depth >= kMaxObjectDepth) {
    ctx.SetObjectPath(g.Path());
    ctx.Error(fmt::format(
        "objects nest more than {} levels deep (does a prefab contain itself?); its children are "
        "left out",
        kMaxObjectDepth));
    return;
  }
  for (const Json& child : list) Build(child, scene, &g.transform(), ctx, depth);
}

// A key with a bad value is reported and leaves the object's current value in place, so one
// mistake does not cost the whole object.
void SceneLoader::ReadObjectKeys(const Json& d, GameObject& g, LoadContext& ctx) {
  const Project& project = Engine::Current().project();
  for (auto it = d.begin(); it != d.end(); ++it) {
    if (!IsObjectKey(it.key())) ctx.Error(fmt::format("unknown key \"{}\"", it.key()));
  }
  if (d.contains("name") && !d["name"].is_string()) ctx.Error("\"name\" must be a string");
  if (d.contains("tag")) {
    const Json& t = d["tag"];
    if (!t.is_string() || !project.IsTag(t.get<std::string>())) {
      ctx.Error(fmt::format("unknown tag {}", t.dump()));
    } else {
      g.tag_ = t.get<std::string>();
    }
  }
  if (d.contains("layer")) {
    const Json& l = d["layer"];
    // Stays -1 unless the name is known or the number lies in 0 to 31: a layer of 5 is taken as it
    // is, 32 ends in the error below.
    int layer = -1;
    if (l.is_string()) layer = project.NameToLayer(l.get<std::string>());
    auto index = l.is_number_integer() ? JsonNumber<int>(l) : std::nullopt;
    if (index && *index >= 0 && *index < 32) layer = *index;
    if (layer < 0) {
      ctx.Error(fmt::format("unknown layer {}", l.dump()));
    } else {
      g.layer_ = layer;
    }
  }
  if (d.contains("active")) {
    if (d["active"].is_boolean()) {
      g.activeSelf_ = d["active"].get<bool>();
    } else {
      ctx.Error("\"active\" must be true or false");
    }
  }
  Transform& t = g.transform();
  if (d.contains("position")) ReadVector(d["position"], t.localPosition_, ctx, "position");
  if (d.contains("rotation")) {
    // Starts from zero, so a two-element rotation gets z = 0, unlike position and scale, which
    // keep their current z.
    Vector3 euler{0, 0, 0};
    if (ReadVector(d["rotation"], euler, ctx, "rotation"))
      t.localRotation_ = math::EulerToQuaternion(euler);
  }
  if (d.contains("scale")) ReadVector(d["scale"], t.localScale_, ctx, "scale");
  // The local fields were written directly, so the transform has to be told that they changed.
  t.MarkDirty();
}

void SceneLoader::ReadComponent(const Json& entry, GameObject& g, LoadContext& ctx) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
    ctx.Error("a component needs \"type\": KIND");
    return;
  }
  std::string typeName = entry["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  if (!type) {
    ctx.Error(fmt::format("unknown component type \"{}\"", typeName));
    return;
  }
  if (type->kind != TypeKind::Component || !type->addComponent) {
    ctx.Error(fmt::format("{} is not a component kind", typeName));
    return;
  }
  // Added before its fields are read: an unknown or unreadable field is reported, and the
  // component still stays on the object.
  Component* c = g.AddComponent(*type);
  void* self = type->castObject(c);
  // Names the object whose fields are being read, and is cleared after the last one so that it
  // does not carry over into later reads.
  ctx.holder = &g;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "type") continue;
    FieldScope scope(ctx, typeName + "." + it.key());
    const FieldInfo* field = type->FindField(it.key());
    if (!field) {
      ctx.Error(fmt::format("{} has no field \"{}\"", typeName, it.key()));
      continue;
    }
    field->read(self, it.value(), ctx);
  }
  ctx.holder = nullptr;
}

// Finds the object or component a reference names, or returns null with the reason in error.
// "asset:prefabs/mouse#K" means component K on the root of that prefab. Other text must start with
// a four-character prefix, followed by a path from a root if it begins with '/', or else from the
// holder.
Object* SceneLoader::Resolve(const std::string& text, GameObject* holder, const TypeInfo& wanted,
                             const std::vector<GameObject*>& roots, LoadContext& ctx,
                             std::string& error) {
  bool isAsset = text.rfind("asset:", 0) == 0;
  std::string body = text.substr(isAsset ? 6 : 4);
  size_t hash = body.find('#');
  std::string path = body.substr(0, hash);
  std::string typeName = hash == std::string::npos ? "" : body.substr(hash + 1);
  // The type named after '#' decides what is looked up; without one it is the type the field
  // wants.
  const TypeInfo* type = &wanted;
  if (!typeName.empty()) {
    type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
      error = fmt::format("unknown type \"{}\"", typeName);
      return nullptr;
    }
  }
  GameObject* object = nullptr;
  std::shared_ptr<Prefab> prefab;
  if (isAsset) {
    prefab = LoadPrefab(path, ctx);
    object = prefab ? prefab->root() : nullptr;
    if (!object) {
      error = fmt::format("prefab \"{}\" could not be loaded", path);
      return nullptr;
    }
  } else if (!path.empty() && path[0] == '/') {
    std::string_view rest(path);
    rest.remove_prefix(1);
    size_t slash = rest.find('/');
    std::string_view rootName = rest.substr(0, slash);
    std::string_view below = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    // Root names need not be unique: for "/Level/door" each root named Level is tried until one
    // has a door below it.
    for (GameObject* root : roots) {
      if (root->name() != rootName) continue;
      if (Transform* t = root->transform().Find(below)) object = &t->gameObject();
      if (object) break;
    }
  } else if (holder) {
    if (Transform* t = holder->transform().Find(path)) object = &t->gameObject();
  }
  if (!object) {
    error = fmt::format("no object at \"{}\"", path);
    return nullptr;
  }
  // A GameObject is not one of its own components, so it is returned directly instead of through
  // GetComponent.
  if (type == &TypeOf<GameObject>()) return object;
  Component* c = object->GetComponent(*type);
  if (!c) error = fmt::format("\"{}\" has no {}", object->name(), type->name);
  return c;
}

void SceneLoader::ResolveDeferred(LoadContext& ctx, const std::vector<GameObject*>& roots) {
  // Resolving may load prefabs, which defer references of their own into a context of theirs.
  auto pending = std::move(ctx.deferred());
  // A moved-from container is not promised to be empty, so it is cleared explicitly.
  ctx.deferred().clear();
  for (auto& d : pending) {
    std::string error;
    Object* target = Resolve(d.text, d.holder, *d.wanted, roots, ctx, error);
    if (target) error = d.assign(target);
    // Reported at the paths recorded with the reference, because the context's current path has
    // moved on since then. The remaining references are still resolved.
    if (!error.empty())
      ctx.ErrorAt(d.objectPath, d.fieldPath,
                  fmt::format("unresolved reference \"{}\": {}", d.text, error));
  }
}

// Goes through Assets, which calls back into MakePrefab. Gives null if the load fails or yields
// another kind of asset.
std::shared_ptr<Prefab> SceneLoader::LoadPrefab(const std::string& path, LoadContext& ctx) {
  return std::dynamic_pointer_cast<Prefab>(Assets::Load(path, TypeOf<Prefab>(), ctx));
}

std::shared_ptr<Asset> SceneLoader::MakePrefab(const std::string& path, LoadContext& outer) {
  // A missing prefab is the referring file's error; errors inside it are the prefab file's.
  if (!PrefabData(path, outer)) return nullptr;
  LoadContext ctx(Paths::ContentPath() + "/" + path + ".prefab.json");
  // Builds from a description that only names the prefab, so the template takes the same expansion
  // path as an instance in a scene. The data comes from the cache filled above.
  GameObject* root = Build(Json{{"prefab", path}}, nullptr, nullptr, ctx, 0);
  if (!root) return nullptr;
  // The template is its own only root, so '/' paths inside a prefab start at the prefab's root and
  // cannot reach a scene.
  ResolveDeferred(ctx, {root});
  root->VisitTree(true, [](GameObject& g) {
    g.template_ = true;
    return true;
  });
  auto prefab = std::make_shared<Prefab>();
  prefab->root_ = root;
  prefab->SetName(root->name());
  prefab->SetAssetPath(path);
  return prefab;
}

// Has to run before the first LoadPrefab, which reaches MakePrefab only through this registration.
void SceneLoader::RegisterLoading() {
  Assets::RegisterLoader(TypeOf<Prefab>(), [](const std::string& path, const TypeInfo&,
                                              LoadContext& ctx) { return MakePrefab(path, ctx); });
}

}  // namespace velbrook::engine
