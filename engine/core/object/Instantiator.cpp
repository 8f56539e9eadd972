/*
 * Clones a game object with everything below it, in passes whose order matters. CopyTree builds
 * the whole copy first, noting original ids in the RemapTable and component pairs in a list. Remap
 * then rewrites references, which has to wait because a field may point at an object copied later.
 * Instantiate places the copy under its parent or among the scene's roots, sets the pose and calls
 * FinishConstruction last.
 */
#include "engine/core/object/Instantiator.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"

namespace velbrook::engine {
namespace {
// Both pointers go through the cast of `from`'s type, so `to` must be of the same type.
void CopyFields(const Component& from, Component& to) {
  const TypeInfo& type = from.typeInfo();
  Object* src = const_cast<Component*>(&from);
  void* s = type.castObject(src);
  void* d = type.castObject(&to);
  for (const FieldInfo& f : type.fields) f.copy(s, d);
}
}  // namespace

GameObject& Instantiator::CopyTree(const GameObject& original, Scene* scene, RemapTable& table,
                                   std::vector<std::pair<const Component*, Component*>>& pairs) {
  auto* copy = new GameObject(original.name(), scene, true);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  table.Add(original.id(), copy);
  const Transform& from = original.transform();
  // Adding another transform type replaces the default one, so `to` may only be fetched
  // afterwards.
  if (&from.typeInfo() != &copy->transform().typeInfo()) copy->AddComponent(from.typeInfo());
  Transform& to = copy->transform();
  CopyFields(from, to);
  to.localPosition_ = from.localPosition_;
  to.localRotation_ = from.localRotation_;
  to.localScale_ = from.localScale_;
  to.MarkDirty();
  table.Add(from.id(), &to);
  pairs.emplace_back(&from, &to);
  // Slot 0 is the transform, already copied above.
  for (size_t i = 1; i < original.components_.size(); ++i) {
    const Component& c = *original.components_[i];
    if (c.destroyed_) continue;
    Component* made = copy->AddComponent(c.typeInfo());
    // A component that could not be added enters neither the table nor the pairs, so Remap never
    // meets it.
    if (!made) continue;
    CopyFields(c, *made);
    table.Add(c.id(), made);
    pairs.emplace_back(&c, made);
  }
  for (Transform* child : from.children()) {
    GameObject& childCopy = CopyTree(child->gameObject(), scene, table, pairs);
    childCopy.transform().AttachTo(&to, -1);
    childCopy.transform().MarkDirty();
  }
  return *copy;
}

void Instantiator::Remap(const std::vector<std::pair<const Component*, Component*>>& pairs,
                         const RemapTable& table) {
  for (const auto& [from, to] : pairs) {
    const TypeInfo& type = to->typeInfo();
    void* d = type.castObject(to);
    for (const FieldInfo& f : type.fields) f.remap(d, table);
  }
}

GameObject& Instantiator::Instantiate(const GameObject& original, Transform* parent,
                                      const Vector3* position, const Quaternion* rotation) {
  SceneManager& scenes = SceneManager::Get();
  Scene* scene = parent ? parent->gameObject().scene() : scenes.GetActiveScene();
  if (!scene) scene = &scenes.CreateScene("Untitled");
  RemapTable table;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject& copy = CopyTree(original, scene, table, pairs);
  copy.SetName(original.name() + "(Clone)");
  Remap(pairs, table);
  Transform& t = copy.transform();
  if (parent) {
    t.AttachTo(parent, -1);
  } else {
    scene->roots_.push_back(&copy);
  }
  if (!parent) {
    // Only position and rotation become world values; the scale stays local. An original at local
    // x 1 under a parent at x 5 with scale 2 is copied to x 7, without the parent's doubling in
    // size.
    t.SetPosition(original.transform().position());
    t.SetRotation(original.transform().rotation());
  }
  if (position) t.SetPosition(*position);
  if (rotation) t.SetRotation(*rotation);
  GameObject::FinishConstruction(copy);
  return copy;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return Instantiator::Instantiate(original, parent);
}

// The pose is in world space even under a parent.
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Instantiator::Instantiate(original, parent, &position, &rotation);
}

Component& InstantiateComponent(const Component& original, Transform* parent) {
  const GameObject& g = original.gameObject();
  // The search has no end test: `original` must be in its object's component list.
  size_t index = 0;
  while (g.components()[index].get() != &original) ++index;
  GameObject& copy = Instantiate(g, parent);
  return *copy.components()[index];
}

}  // namespace velbrook::engine
