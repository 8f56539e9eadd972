#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Math.h"
#include "engine/core/object/Component.h"

namespace velbrook::engine {

class Transform;

// Told by the transform it follows when that moved; it keeps which one that is (a replacement
// transform takes its followers over), so a follower reaches it without a lookup.
class TransformFollower {
 public:
  virtual void OnTransformMoved() = 0;
  // Null while following none.
  Transform* followed() const { return followed_; }

 protected:
  ~TransformFollower() = default;

 private:
  friend class Transform;
  Transform* followed_ = nullptr;
};

// Position, rotation and scale of an object, relative to its parent. World values are derived
// on demand and cached until something above changes. Euler angles are degrees, applied Z, X, Y,
// and read back in [0, 360).
class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // Local values.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return math::QuaternionToEuler(localRotation_); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(math::EulerToQuaternion(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World values.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return math::QuaternionToEuler(rotation()); }
  void SetEulerAngles(Vector3 e) { SetRotation(math::EulerToQuaternion(e)); }
  // Both at once: one change for the subtree to hear instead of two.
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  // The same, by a follower writing back the pose it follows: this transform's followers are
  // not told of it (the writer answers for them), those of its descendants are. The rotation
  // must be of unit length.
  void SetPositionAndRotationAsFollower(Vector3 p, Quaternion q);
  Vector3 lossyScale() const;
  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  void SetUp(Vector3 up);
  void SetRight(Vector3 right);
  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  // Turns forward (+z) towards the target, with +y kept as close to worldUp as possible.
  void LookAt(Vector3 target, Vector3 worldUp = {0, 1, 0});

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays`, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child path such as "Rope/End/Hook"; searches inactive children too.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Marked whenever this transform's world pose may have changed.
  const ChangeStamp& worldStamp() const { return worldStamp_; }
  // Marked whenever any transform gets a new parent: caches of what lies above an object look
  // again only then.
  static const ChangeStamp& hierarchyStamp() { return hierarchyStamp_; }

  // Followers (physics bodies and colliders) hear of a change of the world pose when their
  // system next calls TellFollowers, once however often the pose changed, instead of looking at
  // every transform they follow.
  void AddFollower(TransformFollower& follower);
  void RemoveFollower(TransformFollower& follower);
  // Tells the followers of each transform moved since the last call, in the order the
  // transforms first moved. Moves made by a follower meanwhile are told at the next call.
  static void TellFollowers();

 protected:
  // A replacement transform (a rect transform) takes over the pose and place of the old one.
  virtual void TakeOver(Transform& old);

 private:
  friend class GameObject;
  friend class Engine;
  friend class Instantiator;
  friend class SceneLoader;
  // `list`: whether this transform's followers are to be told (its descendants' always are).
  void MarkDirty(bool list = true);
  void ListMoved();
  void AssignPose(Vector3 p, Quaternion q);
  void UpdateWorld() const;
  void RemoveChild(Transform* child);
  void AttachTo(Transform* parent, int index);

  // What a move writes comes first, on as few cache lines as it can.
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  ChangeStamp worldStamp_;
  inline static ChangeStamp hierarchyStamp_;
  std::vector<TransformFollower*> followers_;
  mutable bool dirty_ = true;
  bool listed_ = false;
  // Followed and not listed yet: what a move looks at.
  bool listable_ = false;
  Vector3 localScale_{1, 1, 1};

  mutable Matrix4 localToWorld_{1};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
};

}  // namespace velbrook::engine
