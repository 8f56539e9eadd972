/*
 * Resolves the curves of clips against one object tree and remembers the result, so a player needs
 * just one index per curve. Bind looks for a map of the clip's id and version; on a miss it finds
 * each curve's child and property and passes them through Add, which merges equal ones into the
 * shared property list. Reset must come first and makes all earlier indices worthless.
 */
#include "engine/anim/AnimationBindings.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"

namespace velbrook::engine {

void AnimationBindings::Reset(GameObject* root) {
  root_ = root;
  rootId_ = root ? root->id() : ObjectId{};
  properties_.clear();
  clips_.clear();
}

GameObject* AnimationBindings::root() const {
  // The id decides whether the raw pointer may still be used, since the object can be destroyed
  // while the table lives.
  return ObjectTable::IsAlive(rootId_) ? root_ : nullptr;
}

int AnimationBindings::Add(const BoundProperty& p) {
  for (int i = 0; i < size(); ++i) {
    if (properties_[i].Same(p)) return i;
  }
  properties_.push_back(p);
  return size() - 1;
}

const std::vector<int>& AnimationBindings::Bind(const AnimationClip& clip) {
  for (ClipMap& m : clips_) {
    if (m.clip == clip.id() && m.version == clip.version()) return m.curveToProperty;
  }
  // A changed clip takes over its old entry, so the deque does not grow with each new version.
  ClipMap* map = nullptr;
  for (ClipMap& m : clips_) {
    if (m.clip == clip.id()) map = &m;
  }
  if (!map) map = &clips_.emplace_back();
  map->clip = clip.id();
  map->version = clip.version();
  map->curveToProperty.assign(clip.curves().size(), -1);
  GameObject* root = this->root();
  if (!root) return map->curveToProperty;
  for (size_t i = 0; i < clip.curves().size(); ++i) {
    const CurveBinding& c = clip.curves()[i];
    Transform* t = c.path.empty() ? &root->transform() : root->transform().Find(c.path);
    if (!t) {
      Log::Warningf("Clip \"{}\" animates \"{}\" below \"{}\", which has no such child",
                    clip.name(), c.path, root->Path());
      continue;
    }
    BoundProperty p;
    std::string error;
    if (!BoundProperty::Resolve(t->gameObject(), c.parsed, p, error)) {
      Log::Warningf("Clip \"{}\" cannot animate \"{}\" of \"{}\": {}", clip.name(), c.property,
                    t->gameObject().Path(), error);
      continue;
    }
    map->curveToProperty[i] = Add(p);
  }
  return map->curveToProperty;
}

}  // namespace velbrook::engine
