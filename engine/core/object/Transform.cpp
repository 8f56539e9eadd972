/*
 * Keeps a tree of local poses and derives world matrices and rotations from them when asked.
 * Setters write local values and call MarkDirty, which invalidates the subtree; the next read goes
 * through UpdateWorld, which pulls from the parent upwards. Moves of followed transforms are also
 * collected in a list shared through the running engine, which TellFollowers empties. Hierarchy
 * changes keep parent_, the parent's children_ and the scene's roots_ in step, where roots are
 * held as game objects and not as transforms.
 */
#include "engine/core/object/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"

namespace velbrook::engine {
namespace {

// The engine's followed transforms that moved since their followers were last told.
struct MovedTransforms {
  // Filled by ListMoved; a transform is in here exactly while its listed_ is set.
  std::vector<Transform*> moved;
  // The batch being told. Moves made by followers go to `moved`, so this vector does not grow
  // under the loop.
  std::vector<Transform*> telling;
};

MovedTransforms& Moved() {
  return Engine::Current().RunState<MovedTransforms>();
}

}  // namespace

Transform::~Transform() {
  // Otherwise the next TellFollowers would use a dangling pointer.
  if (listed_) std::erase(Moved().moved, this);
}

void Transform::AddFollower(TransformFollower& follower) {
  assert(!follower.followed_ && "a follower follows one transform");
  follower.followed_ = this;
  followers_.push_back(&follower);
  // A transform already waiting in the list must not enter it twice; the new follower is then told
  // of that earlier move too.
  listable_ = !listed_;
}

void Transform::RemoveFollower(TransformFollower& follower) {
  // A follower of some other transform is not found here and keeps its link.
  if (std::erase(followers_, &follower)) follower.followed_ = nullptr;
  if (followers_.empty()) listable_ = false;
}

void Transform::TellFollowers() {
  auto& [moved, telling] = Moved();
  telling.swap(moved);
  // Both lists keep the larger capacity: only a frame moving more than any before needs the heap.
  if (moved.capacity() < telling.capacity()) moved.reserve(telling.capacity());
  // The flags of the whole batch are reset before any follower runs, so a transform that a
  // follower moves is listed again for the next call, even if its own turn in this batch is still
  // to come.
  for (Transform* t : telling) {
    t->listed_ = false;
    t->listable_ = !t->followers_.empty();
  }
  // Followers change no hierarchy, so every transform in the list outlives the loop.
  for (Transform* t : telling) {
    // OnTransformMoved must not add or remove followers of the transform being told, as that would
    // invalidate this iteration.
    for (TransformFollower* f : t->followers_) f->OnTransformMoved();
  }
  telling.clear();
}

// Out of the way of a move of a transform nobody follows, the usual case.
[[gnu::cold]] void Transform::ListMoved() {
  listable_ = false;
  listed_ = true;
  Moved().moved.push_back(this);
}

// Does not stop at a transform that is already dirty: if nobody read its pose since the last
// TellFollowers, it is dirty but no longer listed, and its followers would miss this move.
void Transform::MarkDirty(bool list) {
  dirty_ = true;
  worldStamp_.Mark();
  if (list && listable_) ListMoved();
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  // Scale applies first, then rotation, then translation. With scale 2, a quarter turn about z and
  // position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
  Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1), localScale_);
  if (parent_) {
    localToWorld_ = parent_->localToWorldMatrix() * local;
    // Multiplied separately instead of being extracted from the matrix, where scale is mixed in.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

Vector3 Transform::position() const {
  return Vector3(localToWorldMatrix()[3]);
}

// Under a parent at x 10 with scale 2, a world x of 14 is stored as local x 2.
void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  // Undoes the product in UpdateWorld: world = parent * local, so local = inverse(parent) * world.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  AssignPose(p, q);
  MarkDirty();
}

void Transform::SetPositionAndRotationAsFollower(Vector3 p, Quaternion q) {
  if (parent_) {
    AssignPose(p, q);
  } else {
    // Stored as given, without the normalize that AssignPose does.
    localPosition_ = p;
    localRotation_ = q;
  }
  MarkDirty(false);
}

void Transform::AssignPose(Vector3 p, Quaternion q) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
  } else {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
  }
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports 2 for x, though its x axis lies along the parent's unscaled y.
Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

const Matrix4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

// Inverted anew on each call. A zero scale anywhere up the chain leaves the matrix without an
// inverse.
Matrix4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}

// Rotation only, so the length is kept; TransformVector applies scale as well.
Vector3 Transform::TransformDirection(Vector3 d) const {
  return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
  return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(Vector3 v) const {
  // With w = 0 the translation drops out.
  return Vector3(localToWorldMatrix() * Vector4(v, 0));
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0));
}

// Takes the shortest turn from +y, so any earlier heading about the up axis is lost. `up` must not
// be zero.
void Transform::SetUp(Vector3 up) {
  SetRotation(glm::rotation(Vector3(0, 1, 0), glm::normalize(up)));
}

void Transform::SetRight(Vector3 right) {
  SetRotation(glm::rotation(Vector3(1, 0, 0), glm::normalize(right)));
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  Quaternion q = math::EulerToQuaternion(eulerDegrees);
  if (worldSpace) {
    // A factor on the left turns about the world axes, one on the right about the object's own.
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  if (glm::length(dir) < math::kEpsilon) return;
  dir = glm::normalize(dir);
  Vector3 right = glm::cross(worldUp, dir);
  // Looking along worldUp leaves no sideways direction. With the default worldUp and a target
  // straight above, right becomes +x and up becomes -z.
  if (glm::length(right) < math::kEpsilon) right = Vector3(1, 0, 0);
  right = glm::normalize(right);
  Vector3 up = glm::cross(dir, right);
  glm::mat3 basis(right, up, dir);
  SetRotation(glm::quat_cast(basis));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Walks one path part at a time: "../Hook" goes to the parent, then to its child Hook. An empty
// path gives this transform. Among children of the same name the first one is taken, with no
// return to the others if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      if (!current) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Counts a transform as its own child, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
  }
  Scene* scene = gameObject().scene();
  if (!scene) return 0;
  auto& v = scene->roots_;
  return static_cast<int>(std::find(v.begin(), v.end(), &gameObject()) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1 gives
    // B, A, C, and moving it to 5 puts it last.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    return;
  }
  Scene* scene = gameObject().scene();
  if (!scene) return;
  auto& v = scene->roots_;
  auto it = std::find(v.begin(), v.end(), &gameObject());
  if (it == v.end()) return;
  v.erase(it);
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, &gameObject());
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

void Transform::RemoveChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Only links the two: the caller removes this from its old parent or the roots and marks it dirty.
// An index of -1 or past the end appends.
void Transform::AttachTo(Transform* parent, int index) {
  parent_ = parent;
  hierarchyStamp_.Mark();
  if (!parent) return;
  auto& v = parent->children_;
  if (index < 0 || index >= static_cast<int>(v.size())) {
    v.push_back(this);
  } else {
    v.insert(v.begin() + index, this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  assert(!(parent && parent->IsChildOf(*this)) && "an object cannot become its own descendant");
  if (parent && parent->IsChildOf(*this)) return;
  // Read before the parent changes: a dirty pose would otherwise be worked out under the new
  // parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  GameObject& self = gameObject();
  if (parent_) {
    parent_->RemoveChild(this);
  } else if (self.scene()) {
    auto& roots = self.scene()->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &self), roots.end());
  }
  AttachTo(parent, -1);
  Scene* newScene = parent ? parent->gameObject().scene() : self.scene();
  if (!parent && newScene) newScene->roots_.push_back(&self);
  if (newScene != self.scene()) self.SetSceneRecursive(newScene);
  if (worldPositionStays) {
    Quaternion parentRot = parent ? parent->rotation() : Quaternion(1, 0, 0, 0);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
    for (int i = 0; i < 3; ++i) {
      // A world scale of 3 under a parent scale of 2 becomes 1.5; where the parent's is 0, the
      // local value stays.
      if (parentScale[i] != 0) localScale_[i] = worldScale[i] / parentScale[i];
    }
  }
  MarkDirty();
  self.RefreshActive();
}

// SetParent takes each child out of children_, which rules out a plain loop over it. Going from
// the back, A, B, C join the roots as C, B, A.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::TakeOver(Transform& old) {
  localPosition_ = old.localPosition_;
  localRotation_ = old.localRotation_;
  localScale_ = old.localScale_;
  parent_ = old.parent_;
  children_ = std::move(old.children_);
  old.children_.clear();
  for (Transform* c : children_) c->parent_ = this;
  // Replaced in place to keep the sibling order.
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
  old.parent_ = nullptr;
  followers_ = std::move(old.followers_);
  old.followers_.clear();
  for (TransformFollower* f : followers_) f->followed_ = this;
  old.listable_ = false;
  // Must come before MarkDirty, which then lists this transform, so a move of `old` that was not
  // yet told still reaches the followers.
  listable_ = !followers_.empty() && !listed_;
  MarkDirty();
}

}  // namespace velbrook::engine
