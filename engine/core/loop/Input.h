#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/GamepadState.h"

namespace velbrook::engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Plus,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  Count
};

const char* KeyName(KeyCode key);
KeyCode KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  // Screen pixels, origin at the bottom left.
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType {
  MouseMove,
  MouseDown,
  MouseUp,
  TouchDown,
  TouchMove,
  TouchUp,
  KeyDown,
  KeyUp,
  Focus,
  Pause,
  Quit,
  Resize,
  GamepadButtonDown,
  GamepadButtonUp,
  GamepadAxis,
  GamepadConnection
};

// One platform input event; scripts record and replay these. Positions are screen pixels with
// the origin at the bottom left.
struct InputEvent {
  InputEventType type = InputEventType::MouseMove;
  // Mouse button, finger id, or gamepad button or axis.
  int id = 0;
  Vector2 position{0, 0};
  KeyCode key = KeyCode::None;
  // Focus gained / pause started / gamepad connected; for Resize, position holds the new size;
  // for GamepadAxis, position.x holds the value.
  bool flag = false;
};

// Device state for the current frame, built from the frame's events.
//
// A finger that goes down and up within one frame is reported as began in that frame and
// ended in the next, so no tap is lost. Losing focus ends every finger and releases every
// mouse button. With multi-touch off only the first finger down is reported.
class InputState {
 public:
  void BeginFrame(const std::vector<InputEvent>& events);

  Vector2 mousePosition() const { return mousePosition_; }
  // Whether a mouse event has come in: until one does there is no mouse pointer, only fingers.
  bool mouseSeen() const { return mouseSeen_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
  bool anyKeyDown() const;
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
  const GamepadState& gamepad() const { return gamepad_; }

  // Releases everything held, as when the window loses focus.
  void ReleaseAll();

 private:
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  void Apply(const InputEvent& e);
  void TouchDown(int id, Vector2 p);
  void TouchMove(int id, Vector2 p);
  void TouchUp(int id, Vector2 p);
  Touch* FindTouch(int id);

  Vector2 mousePosition_{0, 0};
  bool mouseSeen_ = false;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keys_{}, keysDown_{}, keysUp_{};
  std::vector<Touch> touches_;
  std::vector<int> pendingUps_;
  bool multiTouch_ = true;
  GamepadState gamepad_;
};

// Static access to the running engine's input, as game code expects.
class Input {
 public:
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);
  static bool touchSupported();
  static bool mousePresent();
  static bool gamepadConnected();
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static bool GetGamepadButtonUp(GamepadButton button);
  static float GetGamepadAxis(GamepadAxis axis);
};

}  // namespace velbrook::engine
