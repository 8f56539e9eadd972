/*
 * Drives the life of game objects and their components. Creation, SetActive, destruction and the
 * end of construction all lead to RefreshActive, which compares the wanted state with
 * activeInHierarchy_, runs the hooks through Activated or Deactivated, then goes down to the
 * children. Hooks can call back into this code, so flags such as created_ and live_ are set before
 * their hook, and loops go by index and look at the state again afterwards. Destroyed objects are
 * first marked, then handed to the engine, because callers up the stack may still be using them.
 */
#include "engine/core/object/GameObject.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"

namespace velbrook::engine {

void GameObject::Describe(TypeDescriber<GameObject>& d) {
  d.Method("SetActive", &GameObject::SetActive);
}

GameObject::GameObject(std::string name, Scene* scene, bool constructing)
    : scene_(scene), constructing_(constructing) {
  SetName(std::move(name));
  // The transform goes in first and so takes components_[0], the slot ReplaceTransform relies on.
  AttachComponent(*this, std::make_unique<Transform>(), TypeOf<Transform>());
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Scene* scene) {
  SceneManager& scenes = SceneManager::Get();
  if (!scene) scene = scenes.GetActiveScene();
  if (!scene) scene = &scenes.CreateScene("Untitled");
  auto* g = new GameObject(std::move(name), scene, false);
  scene->roots_.push_back(g);
  g->RefreshActive();
  return *g;
}

Component* AttachComponent(GameObject& g, std::unique_ptr<Component> owned, const TypeInfo& type) {
  Component* c = owned.get();
  c->gameObject_ = &g;
  c->typeInfo_ = &type;
  c->serial_ = Engine::Current().NextSerial();
  if (auto* t = dynamic_cast<Transform*>(c)) {
    owned.release();
    std::unique_ptr<Transform> transform(t);
    if (g.transform_) {
      g.ReplaceTransform(std::move(transform));
    } else {
      t->created_ = true;
      g.transform_ = t;
      g.components_.push_back(std::move(transform));
    }
    g.ComponentsChanged();
    return t;
  }
  g.components_.push_back(std::move(owned));
  g.ComponentsChanged();
  if (!g.activeInHierarchy_) return c;
  auto* b = dynamic_cast<Behaviour*>(c);
  c->created_ = true;
  if (b) b->OnCreate();
  // OnCreate may have switched the object off, disabled or destroyed the behaviour, or already
  // made it live, so each is checked again before OnEnable.
  if (b && g.activeInHierarchy_ && b->enabled_ && !b->live_ && !c->destroyed_)
    GameObject::MakeLive(*b);
  return c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.addComponent) {
    Log::Errorf("{} cannot be added as a component", type.name);
    return nullptr;
  }
  return type.addComponent(*this);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  replacement->created_ = true;
  // The old transform hands over before it is invalidated and retired, and the new one goes into
  // the same slot to keep the transform first.
  replacement->TakeOver(*old);
  transform_ = replacement.get();
  old->destroyed_ = true;
  old->Invalidate();
  Engine::Current().Retire(std::move(components_[0]));
  components_[0] = std::move(replacement);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_) {
    if (!c->destroyed_ && type.IsInstance(c.get())) return c.get();
  }
  return nullptr;
}

Component* GameObject::GetComponentOfKind(const TypeInfo& type) const {
  for (const auto& c : components_) {
    if (!c->destroyed_ && c->typeInfo_ && c->typeInfo_->IsA(type)) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? &p->gameObject() : nullptr;
}

std::string GameObject::Path() const {
  std::string path;
  // Each ancestor is put in front: Door under Level gives "/Door", then "/Level/Door".
  for (const GameObject* g = this; g; g = g->parentObject()) path = "/" + g->name() + path;
  return path;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (Transform* child : transform_->children()) child->gameObject().SetSceneRecursive(scene);
}

bool GameObject::ShouldBeActive() const {
  if (constructing_ || template_ || destroyed_ || !activeSelf_) return false;
  // Uses the parent's stored flag, not a walk up the tree, so a parent has to be refreshed before
  // its children.
  if (GameObject* p = parentObject()) return p->activeInHierarchy_;
  return scene_ != nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  bool want = ShouldBeActive();
  // No change ends the walk here, subtree included: switching off a child of an inactive parent
  // runs no hooks.
  if (want == activeInHierarchy_) return;
  activeInHierarchy_ = want;
  if (want) {
    Activated();
  } else {
    Deactivated();
  }
  // A hook may have changed the state again; children follow the state as it is now.
  for (size_t i = 0; i < transform_->children().size(); ++i) {
    transform_->children()[i]->gameObject().RefreshActive();
  }
}

void GameObject::Activated() {
  // Each component gets OnCreate and then OnEnable before the next one's turn. Indexed because a
  // hook may add components and move the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!c->created_) {
      c->created_ = true;
      if (b) b->OnCreate();
    }
    // If a hook switched the object off, the nested Deactivated has already dealt with the live
    // behaviours; components not yet reached are created on a later activation.
    if (!activeInHierarchy_) return;
    if (b && b->enabled_ && !b->live_ && !c->destroyed_) MakeLive(*b);
    if (!activeInHierarchy_) return;
  }
}

void GameObject::Deactivated() {
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (b && b->live_) MakeNotLive(*b);
    if (activeInHierarchy_) return;
  }
  // Routines stop only once the OnDisable hooks have run and left the object inactive; behaviours
  // that were not live are covered too.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
      Engine::Current().routines().StopAll(*b);
  }
}

void GameObject::MakeLive(Behaviour& b) {
  // Set before OnEnable, so a nested refresh from the hook does not enable it a second time.
  b.live_ = true;
  behavioursStamp_.Mark();
  Engine::Current().BecameLive(b);
  b.OnEnable();
}

void GameObject::MakeNotLive(Behaviour& b) {
  b.live_ = false;
  behavioursStamp_.Mark();
  Engine::Current().StoppedBeingLive(b);
  b.OnDisable();
}

void GameObject::FinishConstruction(GameObject& root) {
  // The flag is cleared in the whole tree, inactive objects included, before any hook runs; a
  // child still marked as constructing would be passed over by RefreshActive.
  root.VisitTree(true, [](GameObject& g) {
    g.constructing_ = false;
    return true;
  });
  root.RefreshActive();
}

void GameObject::DestroyObjectNow(GameObject& g) {
  if (g.destroyed_) return;
  g.destroying_ = true;
  g.destroyed_ = true;
  // With destroyed_ set, ShouldBeActive is false, so this disables the whole subtree first. For a
  // live parent and child the order is OnDisable parent, OnDisable child, OnDestroy parent,
  // OnDestroy child.
  g.RefreshActive();
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < g.components_.size(); ++i) {
    Component* c = g.components_[i].get();
    if (c->destroyed_) continue;
    c->destroying_ = true;
    c->destroyed_ = true;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) continue;
    engine.routines().StopAll(*b);
    // A behaviour that never got OnCreate gets no OnDestroy either.
    if (c->created_) b->OnDestroy();
  }
  // Copied because each child removes itself from this transform's list as it is destroyed.
  std::vector<Transform*> children = g.transform_->children();
  for (Transform* child : children) DestroyObjectNow(child->gameObject());
  if (Transform* parent = g.transform_->parent()) {
    parent->RemoveChild(g.transform_);
    g.transform_->parent_ = nullptr;
  } else if (g.scene_) {
    std::erase(g.scene_->roots_, &g);
  }
  for (auto& c : g.components_) c->Invalidate();
  g.Invalidate();
  engine.Retire(std::unique_ptr<GameObject>(&g));
}

void GameObject::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (&c == c.gameObject_->transform_) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  c.destroying_ = true;
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (b && b->live_) MakeNotLive(*b);
  if (b) Engine::Current().routines().StopAll(*b);
  if (b && c.created_) b->OnDestroy();
  // Set after the hooks, unlike in DestroyObjectNow, so GetComponent still finds the component
  // while OnDisable and OnDestroy run.
  c.destroyed_ = true;
  c.Invalidate();
  Engine::Current().RetireComponentsOf(*c.gameObject_);
}

void Destroy(Object* object, float delaySeconds) {
  if (!object || !object->IsAlive()) return;
  if (delaySeconds <= 0) {
    if (auto* g = dynamic_cast<GameObject*>(object)) g->destroying_ = true;
    if (auto* c = dynamic_cast<Component*>(object)) c->destroying_ = true;
  }
  Engine::Current().QueueDestroy(*object, delaySeconds);
}

void DestroyNow(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) return GameObject::DestroyObjectNow(*g);
  if (auto* c = dynamic_cast<Component*>(object)) return GameObject::DestroyComponentNow(*c);
}

std::vector<GameObject*> GameObject::AllRoots() {
  SceneManager& scenes = SceneManager::Get();
  // The list is a copy, so a visitor may add or remove roots without disturbing the walk.
  std::vector<GameObject*> roots;
  for (Scene* s : scenes.loadedScenes()) {
    roots.insert(roots.end(), s->GetRootGameObjects().begin(), s->GetRootGameObjects().end());
  }
  const auto& kept = scenes.persistentScene().GetRootGameObjects();
  roots.insert(roots.end(), kept.begin(), kept.end());
  return roots;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "/Level/Door/Handle" splits into root "Level" and rest "Door/Handle". If that root has no
    // active match, the search goes on with other roots of the same name.
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (GameObject* root : AllRoots()) {
      if (root->name() != rootName || !root->activeInHierarchy_) continue;
      Transform* t = root->transform().Find(rest);
      if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  // Inactive objects are passed over with their subtrees; the first match returns false and ends
  // the walk.
  VisitAll(false, [&](GameObject& g) {
    if (g.name() == nameOrPath) found = &g;
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  VisitAll(false, [&](GameObject& g) {
    if (g.tag_ == tag) found = &g;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  VisitAll(false, [&](GameObject& g) {
    if (g.tag_ == tag) out.push_back(&g);
    return true;
  });
  return out;
}

}  // namespace velbrook::engine
