/*
 * Scrolls a content rectangle under a view by rewriting its anchored position. Dragging sets the
 * position from the pointer's travel since the press, while OnLateUpdate samples the content's
 * motion into velocity_; after release the same method uses that velocity to spring or coast.
 * Offset measures the edges in the view's space and returns the correction that brings them back.
 * Content moves only through SetContentPosition, which holds locked axes still and raises
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

namespace {
// Resistance of an elastic view pulled past its edge.
float RubberDelta(float overStretch, float viewSize) {
  // An empty view has nothing to scale by, and the division below needs a positive size.
  if (viewSize <= 0) return 0;
  // The result grows ever more slowly and stays below viewSize: with a view of 100, a stretch of
  // 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the stretch is put back at the end.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
         (overStretch < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::Describe(TypeDescriber<ScrollRect>& d) {
  d.Base<Behaviour>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

// Null when no viewport is set and the own transform is not a RectTransform.
const RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.get();
  return dynamic_cast<const RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  if (!view) return {};
  Rect r = view->rect();
  return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// The content's corners in the view's space.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  if (!view || !content) return {};
  // Starts inside out, so the first corner replaces both ends.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  // All four corners are needed because a rotated content has its extremes at any of them; the
  // result is the box around them.
  for (const Vector3& corner : content->GetWorldCorners()) {
    Vector2 p(view->InverseTransformPoint(corner));
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// With a view from 0 to 100, content that would span 10 to 210 gets -10, and content that would
// span -150 to 50 gets +50. Locked axes and unrestricted movement get 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  if (movementType == ScrollMovement::Unrestricted) return {0, 0};
  Bounds view = ViewBounds(), c = ContentBounds();
  c.min += delta;
  c.max += delta;
  Vector2 offset{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    bool smaller = c.max[axis] - c.min[axis] <= view.max[axis] - view.min[axis];
    // Content smaller than the view rests at its left or top edge.
    if (smaller) {
      offset[axis] = axis == 0 ? view.min[axis] - c.min[axis] : view.max[axis] - c.max[axis];
    } else if (c.min[axis] > view.min[axis]) {
      offset[axis] = view.min[axis] - c.min[axis];
    } else if (c.max[axis] < view.max[axis]) {
      offset[axis] = view.max[axis] - c.max[axis];
    }
  }
  return offset;
}

Vector2 ScrollRect::ScreenToContentParent(Vector2 screenDelta) const {
  if (!content || !content->parent()) return screenDelta;
  // Converted as a vector, so the parent's rotation and scale count but its position does not.
  return Vector2(content->parent()->InverseTransformVector({screenDelta.x, screenDelta.y, 0}));
}

void ScrollRect::SetContentPosition(Vector2 p) {
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  if (!horizontal) p.x = current.x;
  if (!vertical) p.y = current.y;
  // OnLateUpdate calls this for resting content too, so an unchanged position must not raise the
  // event.
  if (p == current) return;
  content->SetAnchoredPosition(p);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds view = ViewBounds(), c = ContentBounds();
  Vector2 n{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float range = (c.max[axis] - c.min[axis]) - (view.max[axis] - view.min[axis]);
    // An axis with nothing to scroll reports 0, which also keeps the division away from a zero
    // range.
    if (range <= 0) continue;
    // A view from 0 to 100 over content from -50 to 150 has a range of 100 and gives 0.5. Content
    // past an edge gives values outside 0 to 1.
    n[axis] = (view.min[axis] - c.min[axis]) / range;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 target) {
  if (!content) return;
  Bounds view = ViewBounds(), c = ContentBounds();
  Vector2 now = normalizedPosition();
  Vector2 move{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float range = (c.max[axis] - c.min[axis]) - (view.max[axis] - view.min[axis]);
    // Negative because showing more of the right or top end means moving the content left or down:
    // going from 0 to 1 with a range of 100 moves it by -100.
    if (range > 0) move[axis] = -(target[axis] - now[axis]) * range;
  }
  // The move was measured in the view's space, so it passes through world space to reach the
  // content's parent.
  SetContentPosition(content->anchoredPosition() +
                     ScreenToContentParent(Vector2(View()->TransformVector({move.x, move.y, 0}))));
  // Otherwise leftover inertia would carry the content away from the requested place.
  velocity_ = {0, 0};
}

// A press stops content that is still coasting, even when no drag follows.
void ScrollRect::OnPointerDown(const PointerEvent&) {
  velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  dragStartContent_ = content->anchoredPosition();
  // From the press, so the content stays under the finger from the start.
  dragStartPointer_ = e.pressPosition;
  lastContent_ = dragStartContent_;
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  // Worked out from the start of the drag rather than added event by event, so errors do not build
  // up.
  Vector2 position = dragStartContent_ + ScreenToContentParent(e.position - dragStartPointer_);
  Vector2 offset = Offset(position - content->anchoredPosition());
  if (movementType == ScrollMovement::Clamped) {
    position += offset;
  } else if (movementType == ScrollMovement::Elastic) {
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0)
        position[axis] -= offset[axis] - RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
    }
  }
  SetContentPosition(position);
}

// velocity_ is kept: the next OnLateUpdate continues from it.
void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  Vector2 position = content->anchoredPosition();
  if (dragging_) {
    Vector2 moved = (position - lastContent_) / dt;
    // Blends over several frames to even out jerky input: at dt 0.02 a new sample weighs 0.2, from
    // 0.1 up it replaces the old velocity. Holding still before release lets the speed die away.
    velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10));
    lastContent_ = position;
    return;
  }
  Vector2 offset = Offset({0, 0});
  for (int axis = 0; axis < 2; ++axis) {
    // An axis past its edge springs back whether or not inertia is on; the target is the position
    // where the edges meet again.
    if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
      float speed = velocity_[axis];
      position[axis] = math::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                        elasticity, 1e9f, dt);
      velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
    } else if (inertia) {
      // decelerationRate is the share of speed left after one second, whatever the frame rate:
      // 1000 falls to 135 at 0.135.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      // The decay alone never reaches zero, so slow motion is cut off here.
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      position[axis] += velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0;
    }
  }
  if (movementType == ScrollMovement::Clamped)
    position += Offset(position - content->anchoredPosition());
  SetContentPosition(position);
  // Read back, since SetContentPosition may have held a locked axis.
  lastContent_ = content->anchoredPosition();
}

}  // namespace velbrook::engine
