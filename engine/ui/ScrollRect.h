#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/ui/PointerHandler.h"

namespace velbrook::engine {

class RectTransform;
template <class T>
class TypeDescriber;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
VELBROOK_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

// Moves its content inside the viewport (its own rectangle when none is set) by dragging,
// with inertia after release. Clamped content never leaves the viewport; elastic content may
// be pulled past the edge with resistance and springs back. Put a RectMask2D on the viewport to
// clip the content to it.
class ScrollRect : public Behaviour, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  // 0 at the left or bottom end of the scroll range, 1 at the right or top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnLateUpdate() override;

  static void Describe(TypeDescriber<ScrollRect>& d);

 private:
  struct Bounds {
    Vector2 min, max;
  };
  const RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to sit inside the view, for a content moved by `delta`.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 p);
  Vector2 ScreenToContentParent(Vector2 screenDelta) const;

  bool dragging_ = false;
  Vector2 velocity_{0, 0};
  Vector2 dragStartContent_{0, 0};
  Vector2 dragStartPointer_{0, 0};
  Vector2 lastContent_{0, 0};
};

}  // namespace velbrook::engine
