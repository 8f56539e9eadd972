#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace velbrook::engine {

// Pointer hooks go to the object that was hit, or, when one of its ancestors (or the object
// itself) has a component deriving from PointerHandler, to the nearest such object. So a press
// on a button's label reaches the button. Every live behaviour of the receiving object gets the
// hook.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
};

// Claims drags: a drag that starts below it (past a few pixels of movement) goes to the nearest
// such object, and the press it started from gives no click. Scroll views and sliders are so.
class DragHandler : public PointerHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Told when the event system's selection moves to or away from its object.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// A selected control that takes some directions itself (a slider its own axis) instead of
// passing the selection on; true when it used the move.
class MoveHandler {
 public:
  virtual ~MoveHandler() = default;
  virtual bool OnMove(Vector2 direction) = 0;
};

// Told when the selected object is activated from the keyboard (Return or Space).
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

}  // namespace velbrook::engine
