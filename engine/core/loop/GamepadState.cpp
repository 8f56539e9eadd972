/*
 * Tracks one gamepad's held buttons, its axes and the presses and releases of the current frame,
 * and maps buttons and axes to names. BeginFrame clears the last frame's presses and releases, so
 * it must come before the new frame's events are applied.
 */
#include "engine/core/loop/GamepadState.h"

#include <algorithm>
#include <cmath>

namespace velbrook::engine {
namespace {

// Order must match GamepadButton, one name for each value: a missing one would leave a null
// pointer for FromName to compare.
constexpr std::array<const char*, static_cast<size_t>(GamepadButton::Count)> kButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight"};

constexpr std::array<const char*, static_cast<size_t>(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

template <class E, size_t N>
E FromName(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  // N equals the enum's Count, the answer for an unknown name.
  return static_cast<E>(N);
}

}  // namespace

const char* GamepadButtonName(GamepadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kButtonNames.size() ? kButtonNames[i] : "";
}

GamepadButton GamepadButtonFromName(std::string_view name) {
  return FromName<GamepadButton>(kButtonNames, name);
}

const char* GamepadAxisName(GamepadAxis axis) {
  auto i = static_cast<size_t>(axis);
  return i < kAxisNames.size() ? kAxisNames[i] : "";
}

GamepadAxis GamepadAxisFromName(std::string_view name) {
  return FromName<GamepadAxis>(kAxisNames, name);
}

void GamepadState::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
}

void GamepadState::SetConnected(bool connected) {
  if (!connected) ReleaseAll();
  connected_ = connected;
}

void GamepadState::Press(GamepadButton b) {
  if (!Valid(b)) return;
  // A repeated press while held is not a new press.
  if (!held_[Index(b)]) down_[Index(b)] = true;
  held_[Index(b)] = true;
}

void GamepadState::Release(GamepadButton b) {
  if (!Valid(b)) return;
  if (held_[Index(b)]) up_[Index(b)] = true;
  held_[Index(b)] = false;
}

void GamepadState::SetAxis(GamepadAxis a, float value) {
  if (!Valid(a)) return;
  // Clamping would let NaN through, hence the test below. A trigger at -0.2 becomes 0, a stick at
  // -1.5 becomes -1.
  const bool trigger = a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
  axes_[static_cast<size_t>(a)] =
      std::isnan(value) ? 0.0f : std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void GamepadState::ReleaseAll() {
  // Goes through Release, so held buttons report a release this frame.
  for (size_t b = 0; b < kButtons; ++b) Release(static_cast<GamepadButton>(b));
  axes_.fill(0.0f);
}

}  // namespace velbrook::engine
