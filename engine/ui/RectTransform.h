#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine {

class GameObject;
template <class T>
class TypeDescriber;

// A transform that places a rectangle inside its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle) give a reference rectangle; the size is
// its size plus `sizeDelta`; the pivot (a fraction of the own rectangle) sits at the anchored
// position from the point the pivot picks within the anchors. The transform's local position
// is the pivot's place in the parent, so moving the transform moves the anchored position.
// Changing the pivot keeps the anchored position (the rectangle moves around it); a parent
// that changes size keeps the anchored positions of its children.
//
// Under an overlay canvas, world space is screen pixels from the bottom left.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);

  // In its own space, the pivot at the origin.
  Rect rect() const;
  // Changes sizeDelta so the rectangle has this size along the axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // The pivot on the screen (overlay canvases draw in screen pixels).
  Vector2 screenPosition() const;
  // Whether the screen point falls inside the rectangle as drawn.
  bool ContainsScreenPoint(Vector2 screen) const;

  // Moves the local position when the parent's rectangle changed since the last look, so the
  // anchored position stays. Canvases call it top down before drawing and hit testing.
  void Sync() const;
  // The object's rect transform, made from its transform when it has none yet.
  static RectTransform& Ensure(GameObject& object);

  static void Describe(TypeDescriber<RectTransform>& d);

 protected:
  void TakeOver(Transform& old) override;

 private:
  Rect parentRect() const;
  Vector2 ReferencePoint() const;
  // Places the local position for an anchored position, given the current reference point.
  void Place(Vector2 anchored);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 lastReference_{0, 0};
  mutable const Transform* lastParent_ = nullptr;
};

}  // namespace velbrook::engine
