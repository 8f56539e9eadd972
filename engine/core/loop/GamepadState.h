#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velbrook::engine {

// Buttons in the layout of SDL's game controllers (A at the bottom of the four face buttons).
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Sticks from -1 to 1 with up and right positive; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

const char* GamepadButtonName(GamepadButton button);
// Count for a name that is not a button.
GamepadButton GamepadButtonFromName(std::string_view name);
const char* GamepadAxisName(GamepadAxis axis);
GamepadAxis GamepadAxisFromName(std::string_view name);

// The first connected gamepad's state for the current frame. Unplugging it releases every
// button and centres every axis, so nothing stays held.
class GamepadState {
 public:
  void BeginFrame();
  void SetConnected(bool connected);
  void Press(GamepadButton button);
  void Release(GamepadButton button);
  // Out-of-range values are clamped and NaN reads as 0.
  void SetAxis(GamepadAxis axis, float value);
  void ReleaseAll();

  bool connected() const { return connected_; }
  bool GetButton(GamepadButton b) const { return Valid(b) && held_[Index(b)]; }
  bool GetButtonDown(GamepadButton b) const { return Valid(b) && down_[Index(b)]; }
  bool GetButtonUp(GamepadButton b) const { return Valid(b) && up_[Index(b)]; }
  float GetAxis(GamepadAxis a) const { return Valid(a) ? axes_[static_cast<size_t>(a)] : 0.0f; }

 private:
  static constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
  static constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);
  static size_t Index(GamepadButton b) { return static_cast<size_t>(b); }
  static bool Valid(GamepadButton b) { return Index(b) < kButtons; }
  static bool Valid(GamepadAxis a) { return static_cast<size_t>(a) < kAxes; }

  bool connected_ = false;
  std::array<bool, kButtons> held_{}, down_{}, up_{};
  std::array<float, kAxes> axes_{};
};

}  // namespace velbrook::engine
