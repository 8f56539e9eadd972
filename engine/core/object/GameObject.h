#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/TypeRegistry.h"

namespace velbrook::engine {

class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a transform and components.
// Active in hierarchy = active itself and every ancestor active.
class GameObject : public Object {
 public:
  // Creates an active object at the origin in `scene` (the active scene when null).
  static GameObject& Create(std::string name = "GameObject", Scene* scene = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    layer_ = layer;
    layersStamp_.Mark();
  }
  // Marked whenever any object's layer is set: a system keeping layers of many objects looks at
  // them again only then.
  static const ChangeStamp& layersStamp() { return layersStamp_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Hooks of the objects whose state changes run before this returns.
  void SetActive(bool active);
  // Destroy has been asked for, or the object is gone.
  bool isDestroying() const { return destroying_; }
  // A prefab's template: never active, never in a scene's lists.
  bool isTemplate() const { return template_; }

  // Components added from inside a callback are created (and enabled) at once when the object is
  // active; iteration in progress elsewhere is not disturbed.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(*TypeOf<T>().addComponent(*this));
  }
  Component* AddComponent(const TypeInfo& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;
  // The first component whose described type is `type` or derives from it: a lookup through the
  // engine's own type descriptions, without a dynamic cast (interfaces are not found).
  Component* GetComponentOfKind(const TypeInfo& type) const;
  // Calls `f` with each component of kind T in order, found as GetComponentOfKind finds them.
  // `f` must not add or remove components of this object.
  template <class T, class F>
  void ForEachComponentOfKind(F&& f) const {
    const TypeInfo& type = TypeOf<T>();
    for (const auto& c : components_) {
      if (!c->destroyed_ && c->typeInfo_ && c->typeInfo_->IsA(type)) f(static_cast<T&>(*c));
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Calls `f` with each component of type T that GetComponentsInChildren would list, in the same
  // order, without building the list.
  template <class T, class F>
  void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    }
    for (Transform* child : transform_->children())
      child->gameObject().ForEachComponentInChildren<T>(f, includeInactive);
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parentObject()) {
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Marked whenever a component joins the list or leaves it (destroyed ones leave at the end of
  // the frame), so lookups can be cached.
  const ChangeStamp& componentsStamp() const { return componentsStamp_; }
  // Marked whenever any object's component list changes or any behaviour becomes live or stops
  // being live: one look tells a cache of many objects' behaviours that none changed.
  static const ChangeStamp& behavioursStamp() { return behavioursStamp_; }
  GameObject* parentObject() const;
  // "Root/Child/Grandchild" from the top of its scene.
  std::string Path() const;

  // Lookups across every loaded scene (and persistent objects), in scene and hierarchy order.
  // Find takes a name, or a path with '/'; it only finds active objects.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitAll(includeInactive, [&](GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitAll(includeInactive, [&](GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Visits objects depth first; the visitor returns false to stop.
  template <class F>
  static void VisitAll(bool includeInactive, F&& visit) {
    for (GameObject* root : AllRoots()) {
      if (!root->VisitTree(includeInactive, visit)) return;
    }
  }
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit);
  // The root objects of every loaded scene, in load order, then the persistent ones.
  static std::vector<GameObject*> AllRoots();

  static void Describe(TypeDescriber<GameObject>& d);

  // Brings a tree built by SceneLoader::BuildObject to life: OnCreate, OnEnable for its
  // active part.
  static void FinishConstruction(GameObject& root);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class SceneLoader;
  friend class Transform;
  friend class Instantiator;
  friend class Behaviour;
  friend void Destroy(Object*, float);
  friend void DestroyNow(Object*);
  friend Component* AttachComponent(GameObject&, std::unique_ptr<Component>, const TypeInfo&);
  GameObject(std::string name, Scene* scene, bool constructing);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void ReplaceTransform(std::unique_ptr<Transform> replacement);
  void SetSceneRecursive(Scene* scene);
  bool ShouldBeActive() const;
  // Brings activeInHierarchy of this object and its subtree up to date, running the hooks.
  void RefreshActive();
  void Activated();
  void Deactivated();
  static void MakeLive(Behaviour& b);
  static void MakeNotLive(Behaviour& b);
  static void DestroyObjectNow(GameObject& g);
  static void DestroyComponentNow(Component& c);
  void ComponentsChanged() {
    componentsStamp_.Mark();
    behavioursStamp_.Mark();
  }

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  ChangeStamp componentsStamp_;
  inline static ChangeStamp behavioursStamp_;
  inline static ChangeStamp layersStamp_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  // While a scene or copy is being built, lifecycle hooks wait until the tree is complete.
  bool constructing_ = false;
  bool template_ = false;
  bool destroying_ = false;
  bool destroyed_ = false;
};

template <class F>
bool GameObject::VisitTree(bool includeInactive, F&& visit) {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (size_t i = 0; i < transform_->children().size(); ++i) {
    if (!transform_->children()[i]->gameObject().VisitTree(includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject().GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject().GetComponents<T>();
}

// Destroys an object (with its children and components) or a component at the end of the
// frame; with a delay, at the end of the first frame after that many seconds of game time.
void Destroy(Object* object, float delaySeconds = 0);
// Runs OnDisable and OnDestroy at once and empties references at once; memory is released at
// the end of the frame, so callers up the stack stay safe.
void DestroyNow(Object* object);

// Deep-copies an object tree; the copy is named after the original + "(Clone)" and references
// between objects of the copied tree point into the copy. Without a parent the copy keeps the
// original's world pose and goes into the active scene; with one, the local values are kept.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies the component's whole object and returns the copy's matching component.
Component& InstantiateComponent(const Component& original, Transform* parent);
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

}  // namespace velbrook::engine
