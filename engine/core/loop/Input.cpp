/*
 * Turns the frame's platform events into mouse, touch, key and gamepad state that game code polls.
 * Engine hands the events to BeginFrame once a frame; it clears the last frame's presses and
 * releases, moves touches on, and then applies the events in order of arrival. Held state lasts
 * from frame to frame, while down and up flags last one. The static Input calls read the current
 * engine's InputState, apart from touchSupported and mousePresent, which go by the platform.
 */
#include "engine/core/loop/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/loop/Application.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {
// Order must match KeyCode, since both lookups convert between index and value.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None",      "A",          "B",           "C",
    "D",         "E",          "F",           "G",
    "H",         "I",          "J",           "K",
    "L",         "M",          "N",           "O",
    "P",         "Q",          "R",           "S",
    "T",         "U",          "V",           "W",
    "X",         "Y",          "Z",           "Alpha0",
    "Alpha1",    "Alpha2",     "Alpha3",      "Alpha4",
    "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",    "Space",      "Return",      "Escape",
    "Backspace", "Tab",        "Delete",      "Insert",
    "Home",      "End",        "PageUp",      "PageDown",
    "LeftArrow", "RightArrow", "UpArrow",     "DownArrow",
    "F1",        "F2",         "F3",          "F4",
    "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",        "F11",         "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",   "Plus",        "Minus",
    "Equals",    "Comma",      "Period",      "Slash"};
}  // namespace

const char* KeyName(KeyCode key) {
  return kKeyNames[static_cast<size_t>(key)];
}

KeyCode KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

void InputState::BeginFrame(const std::vector<InputEvent>& events) {
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keysDown_.fill(false);
  keysUp_.fill(false);
  gamepad_.BeginFrame();
  // Ended fingers leave; the rest are stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Ups held back from the last frame are applied after the reset to Stationary, which would
  // otherwise overwrite them. The swap empties pendingUps_ so that the events below can hold back
  // new ones.
  std::vector<int> ups;
  std::swap(ups, pendingUps_);
  for (int id : ups) {
    if (Touch* t = FindTouch(id)) t->phase = TouchPhase::Ended;
  }
  for (const InputEvent& e : events) Apply(e);
}

void InputState::Apply(const InputEvent& e) {
  // Worked out for every event but used only by the mouse cases. Ids outside 0 to 2 fall on the
  // nearest button, so the array index holds: 5 becomes 2.
  auto button = static_cast<size_t>(std::clamp(e.id, 0, 2));
  bool mouse = e.type == InputEventType::MouseMove || e.type == InputEventType::MouseDown ||
               e.type == InputEventType::MouseUp;
  mouseSeen_ = mouseSeen_ || mouse;
  switch (e.type) {
    case InputEventType::MouseMove:
      mousePosition_ = e.position;
      break;
    case InputEventType::MouseDown:
      mousePosition_ = e.position;
      mouseHeld_[button] = true;
      mouseDown_[button] = true;
      break;
    case InputEventType::MouseUp:
      mousePosition_ = e.position;
      // An up without a press seen here, such as one that began outside the window, gives no
      // release.
      if (mouseHeld_[button]) mouseUp_[button] = true;
      mouseHeld_[button] = false;
      break;
    case InputEventType::TouchDown:
      TouchDown(e.id, e.position);
      break;
    case InputEventType::TouchMove:
      TouchMove(e.id, e.position);
      break;
    case InputEventType::TouchUp:
      TouchUp(e.id, e.position);
      break;
    case InputEventType::KeyDown:
      // KeyDown may repeat while a key is held; only the first counts as a press.
      if (!keys_[Index(e.key)]) keysDown_[Index(e.key)] = true;
      keys_[Index(e.key)] = true;
      break;
    case InputEventType::KeyUp:
      if (keys_[Index(e.key)]) keysUp_[Index(e.key)] = true;
      keys_[Index(e.key)] = false;
      break;
    case InputEventType::Focus:
      // Without focus the matching up events may go elsewhere, and what is held would stay held.
      if (!e.flag) ReleaseAll();
      break;
    case InputEventType::GamepadButtonDown:
      gamepad_.Press(static_cast<GamepadButton>(e.id));
      break;
    case InputEventType::GamepadButtonUp:
      gamepad_.Release(static_cast<GamepadButton>(e.id));
      break;
    case InputEventType::GamepadAxis:
      gamepad_.SetAxis(static_cast<GamepadAxis>(e.id), e.position.x);
      break;
    case InputEventType::GamepadConnection:
      gamepad_.SetConnected(e.flag);
      break;
    default:
      break;
  }
}

Touch* InputState::FindTouch(int id) {
  for (Touch& t : touches_) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

void InputState::TouchDown(int id, Vector2 p) {
  // Finger ids stay unique in the list, which FindTouch relies on to name one touch.
  if (FindTouch(id)) return;
  // Without multi-touch, a second finger is ignored from down to up, since its moves and up find
  // no touch.
  if (!multiTouch_ && !touches_.empty()) return;
  touches_.push_back({id, p, {0, 0}, TouchPhase::Began});
}

void InputState::TouchMove(int id, Vector2 p) {
  Touch* t = FindTouch(id);
  if (!t) return;
  // Several moves in a frame add up: from x 10 to 13 and then 15 gives a delta of 3 + 2 = 5. The
  // delta must be taken before the position is replaced.
  t->deltaPosition += p - t->position;
  t->position = p;
  // Began is kept, so a finger that lands and moves in one frame is still seen as new.
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int id, Vector2 p) {
  Touch* t = FindTouch(id);
  if (!t) return;
  t->deltaPosition += p - t->position;
  t->position = p;
  // A finger that began this frame is reported as ended in the next one, so the tap is seen.
  if (t->phase == TouchPhase::Began) {
    // A tap within one frame reads as Began now, Ended in the next frame and is gone in the one
    // after.
    pendingUps_.push_back(id);
    return;
  }
  t->phase = TouchPhase::Ended;
}

// Held buttons and keys get their up flag, as with a real release. Touches are canceled, except
// those that began this frame: they stay Began and end next frame, like a tap.
void InputState::ReleaseAll() {
  for (size_t b = 0; b < mouseHeld_.size(); ++b) {
    if (mouseHeld_[b]) mouseUp_[b] = true;
    mouseHeld_[b] = false;
  }
  for (Touch& t : touches_) {
    if (t.phase == TouchPhase::Began) {
      pendingUps_.push_back(t.fingerId);
    } else {
      t.phase = TouchPhase::Canceled;
    }
  }
  for (size_t k = 0; k < keys_.size(); ++k) {
    if (keys_[k]) keysUp_[k] = true;
    keys_[k] = false;
  }
  gamepad_.ReleaseAll();
}

bool InputState::GetMouseButton(int b) const {
  return b >= 0 && b < 3 && mouseHeld_[b];
}
bool InputState::GetMouseButtonDown(int b) const {
  return b >= 0 && b < 3 && mouseDown_[b];
}
bool InputState::GetMouseButtonUp(int b) const {
  return b >= 0 && b < 3 && mouseUp_[b];
}

bool InputState::anyKeyDown() const {
  // Mouse buttons count as keys here; touches and gamepad buttons do not.
  return std::any_of(keysDown_.begin(), keysDown_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

namespace {
InputState& S() {
  return Engine::Current().input();
}
}  // namespace

Vector3 Input::mousePosition() {
  return Vector3(S().mousePosition(), 0);
}
bool Input::GetMouseButton(int b) {
  return S().GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
  return S().GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
  return S().GetMouseButtonUp(b);
}
int Input::touchCount() {
  return S().touchCount();
}
Touch Input::GetTouch(int index) {
  return S().GetTouch(index);
}
bool Input::GetKey(KeyCode k) {
  return S().GetKey(k);
}
bool Input::GetKeyDown(KeyCode k) {
  return S().GetKeyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
  return S().GetKeyUp(k);
}
bool Input::anyKeyDown() {
  return S().anyKeyDown();
}
bool Input::multiTouchEnabled() {
  return S().multiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool on) {
  S().SetMultiTouchEnabled(on);
}
bool Input::touchSupported() {
  return Application::isTouchDevice();
}
bool Input::mousePresent() {
  // Decided by the platform alone, not by whether a mouse event was seen.
  return !Application::isTouchDevice();
}
bool Input::gamepadConnected() {
  return S().gamepad().connected();
}
bool Input::GetGamepadButton(GamepadButton b) {
  return S().gamepad().GetButton(b);
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
  return S().gamepad().GetButtonDown(b);
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
  return S().gamepad().GetButtonUp(b);
}
float Input::GetGamepadAxis(GamepadAxis a) {
  return S().gamepad().GetAxis(a);
}

}  // namespace velbrook::engine
