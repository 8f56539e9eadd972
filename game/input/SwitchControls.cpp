/*
 * Polls the gamepad each frame and turns it into stick values, press and release events, and hold
 * times for 22 named buttons. Names, events and readings share one index order, by which
 * OnUpdate() compares the present state with held_ and calls Press() or Release(). held_ follows
 * each button by itself, whereas btn names only the latest press. The static getters read the
 * single hub and fall back to neutral values when there is none.
 */
#include "game/input/SwitchControls.h"

#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Input.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::Vector3;

// Events() and ReadButtons() list the buttons in this same order, and kButtonOfPair holds indices
// into it. A name moved or inserted here has to move there too, or a press raises another button's
// event.
constexpr std::array<const char*, SwitchControls::kButtonCount> kButtonNames = {"X",
                                                                                "Y",
                                                                                "A",
                                                                                "B",
                                                                                "Up",
                                                                                "Down",
                                                                                "Left",
                                                                                "Right",
                                                                                "Plus",
                                                                                "Minus",
                                                                                "L",
                                                                                "R",
                                                                                "ZL",
                                                                                "ZR",
                                                                                "L_stick_left",
                                                                                "L_stick_right",
                                                                                "L_stick_up",
                                                                                "L_stick_down",
                                                                                "R_stick_left",
                                                                                "R_stick_right",
                                                                                "R_stick_up",
                                                                                "R_stick_down"};

// A trigger or a stick pushed this far counts as a press of its button.
constexpr float kPressThreshold = 0.5f;

// Exists() is asked before Instance(), so a lookup without a hub yields null and the callers can
// fall back.
SwitchControls* Hub() {
  return SwitchControls::Exists() ? SwitchControls::Instance() : nullptr;
}

bool Pushed(GamepadAxis axis, float sign) {
  // The sign lets one test serve both halves of an axis: LeftX at -0.7 gives 0.7 for left, which
  // is a press, and -0.7 for right, which is not. Exactly 0.5 is not yet a press.
  return Input::GetGamepadAxis(axis) * sign > kPressThreshold;
}

}  // namespace

SwitchControls::SwitchControls() : buttonList(kButtonNames.begin(), kButtonNames.end()) {}

void SwitchControls::Describe(engine::TypeDescriber<SwitchControls>& d) {
  d.Base<engine::Behaviour>()
      .Field("RightJoystickSensitivity", &SwitchControls::RightJoystickSensitivity)
      .Field("LeftJoystickSensitivity", &SwitchControls::LeftJoystickSensitivity)
      .Field("DeadzoneSetting", &SwitchControls::DeadzoneSetting);
}

// The pointers lead to this object's own event members, so they must not outlive the hub.
std::array<SwitchControls::ButtonEvents, SwitchControls::kButtonCount> SwitchControls::Events() {
  return {{{&X_pressed, &X_released},
           {&Y_pressed, &Y_released},
           {&A_pressed, &A_released},
           {&B_pressed, &B_released},
           {&UP_pressed, &UP_released},
           {&DOWN_pressed, &DOWN_released},
           {&LEFT_pressed, &LEFT_released},
           {&RIGHT_pressed, &RIGHT_released},
           {&PLUS_pressed, &PLUS_released},
           {&MINUS_pressed, &MINUS_released},
           {&L_pressed, &L_released},
           {&R_pressed, &R_released},
           {&ZL_pressed, &ZL_released},
           {&ZR_pressed, &ZR_released},
           {&L_STICK_LEFT_pressed, &L_STICK_LEFT_released},
           {&L_STICK_RIGHT_pressed, &L_STICK_RIGHT_released},
           {&L_STICK_UP_pressed, &L_STICK_UP_released},
           {&L_STICK_DOWN_pressed, &L_STICK_DOWN_released},
           {&R_STICK_LEFT_pressed, &R_STICK_LEFT_released},
           {&R_STICK_RIGHT_pressed, &R_STICK_RIGHT_released},
           {&R_STICK_UP_pressed, &R_STICK_UP_released},
           {&R_STICK_DOWN_pressed, &R_STICK_DOWN_released}}};
}

// Gives the present state only; OnUpdate() finds the changes. Triggers and sticks are read from
// the raw axis here, so DeadzoneSetting does not affect their presses.
std::array<bool, SwitchControls::kButtonCount> SwitchControls::ReadButtons() const {
  auto button = [](GamepadButton b) { return Input::GetGamepadButton(b); };
  return {button(GamepadButton::X),
          button(GamepadButton::Y),
          button(GamepadButton::A),
          button(GamepadButton::B),
          button(GamepadButton::DpadUp),
          button(GamepadButton::DpadDown),
          button(GamepadButton::DpadLeft),
          button(GamepadButton::DpadRight),
          button(GamepadButton::Start),
          button(GamepadButton::Back),
          button(GamepadButton::LeftShoulder),
          button(GamepadButton::RightShoulder),
          Pushed(GamepadAxis::LeftTrigger, 1),
          Pushed(GamepadAxis::RightTrigger, 1),
          Pushed(GamepadAxis::LeftX, -1),
          Pushed(GamepadAxis::LeftX, 1),
          Pushed(GamepadAxis::LeftY, 1),
          Pushed(GamepadAxis::LeftY, -1),
          Pushed(GamepadAxis::RightX, -1),
          Pushed(GamepadAxis::RightX, 1),
          Pushed(GamepadAxis::RightY, 1),
          Pushed(GamepadAxis::RightY, -1)};
}

float SwitchControls::DeadZoned(float value) const {
  // Cuts off without rescaling: with a setting of 0.25, a value of 0.24 becomes 0 while 0.25
  // passes unchanged, so the output jumps at the edge.
  return std::abs(value) < DeadzoneSetting ? 0.0f : value;
}

void SwitchControls::OnUpdate() {
  // The sticks are refreshed before the events go out, so a listener that calls getAxisVal() gets
  // this frame's values.
  LX = DeadZoned(Input::GetGamepadAxis(GamepadAxis::LeftX));
  LY = DeadZoned(Input::GetGamepadAxis(GamepadAxis::LeftY));
  RX = DeadZoned(Input::GetGamepadAxis(GamepadAxis::RightX));
  RY = DeadZoned(Input::GetGamepadAxis(GamepadAxis::RightY));
  const auto now = ReadButtons();
  const auto events = Events();
  // Buttons pressed in the same frame are handled in index order: for A (2) and B (3), A's event
  // fires first and btn ends up as "B".
  for (size_t i = 0; i < kButtonCount; ++i) {
    if (now[i] && !held_[i]) Press(i, events[i]);
    if (!now[i] && held_[i]) Release(i, events[i]);
    // The frame of the press already counts, so three held frames of 0.02 s give 0.06. Unscaled
    // time keeps the count running while game time is slowed or paused.
    if (now[i]) countHolder[kButtonNames[i]] += engine::Time::unscaledDeltaTime();
  }
}

void SwitchControls::Press(size_t index, const ButtonEvents& events) {
  // The state is written before the event, so a listener that asks IsButtonPressed() already finds
  // this button.
  held_[index] = true;
  btn = kButtonNames[index];
  currentCountList.push_back(btn);
  events.pressed->Invoke();
}

void SwitchControls::Release(size_t index, const ButtonEvents& events) {
  held_[index] = false;
  // Zeroed before the released event, so a listener there reads a hold time of 0; whoever needs
  // the length must read it while the button is down.
  ResetCounter(kButtonNames[index]);
  // With A held and B pressed after it, btn is "B". Letting go of A leaves it alone; letting go of
  // B empties it, even if A is still down.
  if (btn == kButtonNames[index]) btn.clear();
  events.released->Invoke();
}

float SwitchControls::getAxisVal(const std::string& name) {
  const SwitchControls* hub = Hub();
  // A missing hub and an unknown name both give 0. Unlike getVectorVal(), this does not ask
  // blockInteraction.
  if (!hub) return 0;
  if (name == "RX") return hub->RX;
  if (name == "RY") return hub->RY;
  if (name == "LX") return hub->LX;
  if (name == "LY") return hub->LY;
  if (name == "AngleX") return hub->R_Angle.x;
  if (name == "AngleY") return hub->R_Angle.y;
  if (name == "AngleZ") return hub->R_Angle.z;
  return 0;
}

Vector3 SwitchControls::getVectorVal(const std::string& name) {
  const SwitchControls* hub = Hub();
  if (!hub || hub->blockInteraction) return {0, 0, 0};
  if (name == "Angle") return hub->R_Angle;
  if (name != "Acceleration" && name != "Acceleration_L") return {0, 0, 0};
  Vector3 a = name == "Acceleration" ? hub->R_Acceleration : hub->L_Acceleration;
  if (std::abs(a.x) < 0.2f) a.x = 0;
  // The rest point of y lies at -0.2, so it is shifted before its own cut: -0.19 becomes 0.01 and
  // then 0, while -0.1 becomes 0.1 and stays. Only the local copy changes, not the hub's stored
  // reading.
  a.y += 0.2f;
  if (std::abs(a.y) < 0.02f) a.y = 0;
  return a;
}

engine::Quaternion SwitchControls::GetQuaternion() {
  const SwitchControls* hub = Hub();
  return hub ? hub->MotionQuaternion : glm::identity<engine::Quaternion>();
}

bool SwitchControls::IsButtonPressed(const std::string& name) {
  const SwitchControls* hub = Hub();
  // True only for the latest press, so a button held beneath a later one answers false. The empty
  // test keeps an empty name from matching while btn is clear.
  return hub && !hub->btn.empty() && hub->btn == name;
}

void SwitchControls::ManuallyResetButton(const std::string& name) {
  SwitchControls* hub = Hub();
  // Clears btn alone. held_ stays set, so the hold time runs on and no new press comes until the
  // button has been let go and pushed again.
  if (hub && hub->btn == name) hub->btn.clear();
}

float SwitchControls::GetPressedTime(const std::string& name) {
  const SwitchControls* hub = Hub();
  if (!hub) return 0;
  // Looked up with find(), so asking for a name that has no count yet adds no entry.
  auto it = hub->countHolder.find(name);
  return it == hub->countHolder.end() ? 0.0f : it->second;
}

engine::Event<>* SwitchControls::GetSwitchControlEvent(int value) {
  if (value < 0 || value > static_cast<int>(SwitchControlEvents::DOWN_RELEASED)) {
    engine::Log::Warning(
        "GetSwitchControlEvent() reached an event that was not implemented, will return null");
    return nullptr;
  }
  // Values come in pressed/released pairs: X, Y, A, B, then the pad's left, right, up, down.
  static constexpr std::array<size_t, 8> kButtonOfPair = {0, 1, 2, 3, 6, 7, 4, 5};
  // Value 9 is pair 4, which maps to index 6, "Left"; being odd, it picks the released event. The
  // table is needed because the directions come in another order here than in kButtonNames.
  const ButtonEvents events = Events()[kButtonOfPair[static_cast<size_t>(value) / 2]];
  return value % 2 == 0 ? events.pressed : events.released;
}

void SwitchControls::SetGameType(SwitchGameType type) {
  engine::Log::Info(std::string("GameType was set to: ") +
                    (type == SwitchGameType::SOLO ? "SOLO" : "COOP"));
  GameType = type;
}

void SwitchControls::ResetCounter(const std::string& name) {
  // Takes out every entry of that name, while the counter stays in the map at 0, ready for the
  // next press.
  std::erase(currentCountList, name);
  countHolder[name] = 0;
}

}  // namespace velbrook::hoistling
