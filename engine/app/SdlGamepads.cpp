/*
 * Keeps at most one SDL game controller open and translates its events into engine input events
 * appended to the caller's list. Device events drive Open and Close, which report connection and
 * disconnection, while button and axis events pass only when they carry the instance id of the
 * open controller. Translate returns true for a gamepad event even when it appends nothing, for
 * instance for a second controller.
 */
#include "engine/app/SdlGamepads.h"

#include <algorithm>
#include <optional>

#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

// The largest value of SDL's signed 16-bit axis range.
constexpr float kAxisScale = 32767.0f;

// Maps by name rather than casting, so the engine's enum can be ordered independently of SDL's.
// Buttons not listed give nullopt, and Translate then swallows the event.
std::optional<GamepadButton> ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> AxisOf(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

// SDL returns null for a controller it has no name for, and the log needs a string.
const char* NameOf(SDL_GameController* controller) {
  const char* name = SDL_GameControllerName(controller);
  return name ? name : "unnamed";
}

InputEvent Connection(bool on) {
  InputEvent ev;
  ev.type = InputEventType::GamepadConnection;
  ev.flag = on;
  return ev;
}

}  // namespace

SdlGamepads::~SdlGamepads() {
  if (controller_) SDL_GameControllerClose(controller_);
}

// Does nothing while a controller is held, so a second one plugged in is left for Close to find
// later. A failed open logs a warning and leaves the state unchanged, so a later device can still
// be taken.
void SdlGamepads::Open(int deviceIndex, std::vector<InputEvent>& out) {
  if (controller_ || !SDL_IsGameController(deviceIndex)) return;
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (!controller_) {
    Log::Warningf("The gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  // Button, axis and removal events identify the device by instance id, not by the device index
  // used to open it, so the id is kept for IsOurs.
  instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
  Log::Infof("Gamepad connected: {}", NameOf(controller_));
  out.push_back(Connection(true));
}

// Needs an open controller, which Translate ensures by checking IsOurs first.
void SdlGamepads::Close(std::vector<InputEvent>& out) {
  Log::Infof("Gamepad disconnected: {}", NameOf(controller_));
  SDL_GameControllerClose(controller_);
  // Must be cleared before the loop below, because Open returns at once while a controller is
  // held.
  controller_ = nullptr;
  instance_ = -1;
  // Goes out before the search, so a replacement's connection event follows the disconnection in
  // the list.
  out.push_back(Connection(false));
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) Open(i, out);
}

bool SdlGamepads::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  InputEvent ev;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index; in the removal event below it is an
      // instance id.
      Open(e.cdevice.which, out);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (IsOurs(e.cdevice.which)) Close(out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto button = ButtonOf(e.cbutton.button);
      if (!IsOurs(e.cbutton.which) || !button) return true;
      ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                   : InputEventType::GamepadButtonUp;
      ev.id = static_cast<int>(*button);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto axis = AxisOf(e.caxis.axis);
      if (!IsOurs(e.caxis.which) || !axis) return true;
      // The negative end reaches -32768, and -32768 / 32767 is slightly below -1, hence the clamp.
      // A value of 16384 becomes about 0.5.
      float value = std::clamp(float(e.caxis.value) / kAxisScale, -1.0f, 1.0f);
      // SDL's sticks point down for positive y; the engine's point up, as its screen does.
      if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) value = -value;
      ev.type = InputEventType::GamepadAxis;
      ev.id = static_cast<int>(*axis);
      // An axis event carries its single value in position.x, with the axis itself in id.
      ev.position.x = value;
      break;
    }
    default:
      return false;
  }
  out.push_back(ev);
  return true;
}

}  // namespace velbrook::engine
