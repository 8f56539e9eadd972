/*
 * Lays out a rectangle relative to its parent's by anchors, pivot and size. The stored position is
 * the Transform's local one; the anchored position is its offset from a reference point computed
 * from the parent's rectangle. lastParent_ and lastReference_ remember what the local position was
 * based on, and Sync compares them with the present state and shifts the object when the parent's
 * rectangle has changed. This happens lazily, so code that reads positions has to call Sync first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void RectTransform::Describe(TypeDescriber<RectTransform>& d) {
  d.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition,
                &RectTransform::SetAnchoredPosition);
}

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (auto* rt = dynamic_cast<RectTransform*>(&object.transform())) return *rt;
  return object.AddComponent<RectTransform>();
}

// Recording the present parent and reference keeps the first Sync from moving the object.
void RectTransform::TakeOver(Transform& old) {
  Transform::TakeOver(old);
  lastParent_ = parent();
  lastReference_ = ReferencePoint();
}

Rect RectTransform::parentRect() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::ReferencePoint() const {
  Rect pr = parentRect();
  // The reference lies between the anchors at the pivot's fraction. With a parent from -100 to
  // 100, anchors 0 and 1 and pivot 0.5 it is at 0; with both anchors at 1 it is at 100.
  Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
  Vector2 reference = ReferencePoint();
  if (parent() != lastParent_) {
    // A new parent: the rectangle stays where it is and gets a new anchored position.
    lastParent_ = parent();
    lastReference_ = reference;
    return;
  }
  if (reference == lastReference_) return;
  Vector3 p = localPosition();
  // If that parent grows from 200 to 300 wide about its centre, a reference at its right edge goes
  // from 100 to 150. The local x moves by 50 and the anchored position stays the same.
  Vector2 shift = reference - lastReference_;
  lastReference_ = reference;
  const_cast<RectTransform*>(this)->SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return Vector2(localPosition()) - lastReference_;
}

// Takes the present parent and reference as the new base and sets the local position from them,
// leaving z as it was.
void RectTransform::Place(Vector2 anchored) {
  lastParent_ = parent();
  lastReference_ = ReferencePoint();
  Vector3 p = localPosition();
  SetLocalPosition({lastReference_.x + anchored.x, lastReference_.y + anchored.y, p.z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  Place(v);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  // The anchored position must be read under the old anchors. Writing it back afterwards keeps its
  // value, while the local position moves with the new reference.
  Vector2 anchored = anchoredPosition();
  anchorMin_ = v;
  Place(anchored);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Vector2 anchored = anchoredPosition();
  anchorMax_ = v;
  Place(anchored);
}

void RectTransform::SetPivot(Vector2 v) {
  Vector2 anchored = anchoredPosition();
  pivot_ = v;
  Place(anchored);
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // With equal anchors sizeDelta is the size itself; with anchors 0 and 1 it is added to the
  // parent's: 200 wide and -20 gives 180.
  Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  // The pivot is the origin of local space, so a width of 180 with pivot 0.5 starts at -90.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = parentRect();
  if (axis == Axis::Horizontal) {
    // Reverses the sum in rect(): a size of 150 under a 200 wide parent with anchors 0 and 1
    // stores -50. The reference point does not depend on sizeDelta, so the position needs no
    // update.
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  }
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  // Bottom left, top left, top right, bottom right; ContainsScreenPoint relies on this order to
  // walk the edges.
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Every ancestor must stand where its anchors put it before the matrix is read.
  for (const Transform* t = this; t; t = t->parent()) {
    // The order of the walk does not matter, as a reference point depends on the sizes of the
    // ancestors and not on their positions.
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) rt->Sync();
  }
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

Vector2 RectTransform::screenPosition() const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) rt->Sync();
  }
  return Vector2(position());
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Rect r = rect();
  // A rectangle without area contains nothing; its collapsed edges could otherwise give zeros that
  // pass the test below.
  if (r.width <= 0 || r.height <= 0) return false;
  std::array<Vector3, 4> c = GetWorldCorners();
  // Inside the (possibly rotated) quad: same side of all four edges.
  auto side = [&](Vector3 a, Vector3 b) {
    // The sign of this cross product tells on which side of the edge the point lies. For a 10x10
    // quad at the origin, (5, 5) gives 50 for all four edges, while (12, 5) gives -20 for the
    // right one.
    return (b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x);
  };
  float s0 = side(c[0], c[3]), s1 = side(c[3], c[2]), s2 = side(c[2], c[1]), s3 = side(c[1], c[0]);
  // Both signs are accepted because a mirrored rectangle runs the other way round. Zero counts for
  // either, so points on an edge are inside.
  bool allPositive = s0 >= 0 && s1 >= 0 && s2 >= 0 && s3 >= 0;
  bool allNegative = s0 <= 0 && s1 <= 0 && s2 <= 0 && s3 <= 0;
  return allPositive || allNegative;
}

}  // namespace velbrook::engine
