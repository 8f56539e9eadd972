#pragma once

#include "engine/core/Math.h"

namespace velbrook::engine {

class GameObject;

// What a pointer hook receives. Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vector2 position{0, 0};
  // Since the previous frame.
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  // Mouse button (0 left), or the finger id of a touch.
  int pointerId = 0;
  bool isTouch = false;
  // The object the event is delivered to and the one the pointer is over now (either may be
  // null). Valid for the duration of the call.
  GameObject* target = nullptr;
  GameObject* hit = nullptr;
  // Where the pointer meets the plane z = 0 through the main camera (or the screen point itself
  // for a user-interface hit).
  Vector3 worldPosition{0, 0, 0};
  bool dragging = false;
  // False once the pointer has dragged away from a press; releasing then gives no click.
  bool eligibleForClick = true;
};

}  // namespace velbrook::engine
