#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"

namespace velbrook::engine {

// Raises scene-wired events when the pointer presses, lifts or clicks on its object's collider
// or UI rectangle, so scene data can call a method of a component that is itself switched off.
class PointerEventTrigger : public Behaviour {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerClick;

  void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
  void OnPointerClick(const PointerEvent&) override { onPointerClick.Invoke(); }

  static void Describe(TypeDescriber<PointerEventTrigger>& d);
};

}  // namespace velbrook::engine
