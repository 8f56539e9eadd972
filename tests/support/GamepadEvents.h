#pragma once

#include "engine/core/loop/Input.h"

namespace velbrook::test {

// Gamepad events as the platform queues them: a button or axis id, an axis value in x, a
// connection flag.
inline engine::InputEvent Pad(engine::InputEventType type, int id, float value = 0,
                              bool on = true) {
  engine::InputEvent e;
  e.type = type;
  e.id = id;
  e.position.x = value;
  e.flag = on;
  return e;
}
inline engine::InputEvent Press(engine::GamepadButton b) {
  return Pad(engine::InputEventType::GamepadButtonDown, int(b));
}
inline engine::InputEvent Lift(engine::GamepadButton b) {
  return Pad(engine::InputEventType::GamepadButtonUp, int(b));
}
inline engine::InputEvent Axis(engine::GamepadAxis a, float value) {
  return Pad(engine::InputEventType::GamepadAxis, int(a), value);
}

}  // namespace velbrook::test
