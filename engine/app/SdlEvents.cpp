/*
 * Maps one SDL event at a time to at most one engine event. Translate fills a local event and
 * appends it only at the end, so each early return leaves the output list untouched. Pointer
 * positions are flipped from SDL's top-left origin to a bottom-left one using the window size
 * passed in, which must therefore be current. Key events go through KeyOf, and keys it doesn't
 * know are dropped.
 */
#include "engine/app/SdlEvents.h"

namespace velbrook::engine {

void SdlEvents::ConfigureHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // While a button is held the mouse stays captured, so a release outside the window arrives.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
}

// Works from SDL key codes, which follow the keyboard layout rather than the physical key. Keys
// outside the ranges and the list give None.
KeyCode SdlEvents::KeyOf(SDL_Keycode k) {
  // The offset from the first key is carried over, so SDLK_c becomes A + 2. This and the next two
  // lines need the letters, digits and function keys of KeyCode to stay in unbroken runs in the
  // same order.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(int(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_PLUS:
      return KeyCode::Plus;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    default:
      return KeyCode::None;
  }
}

bool SdlEvents::Translate(const SDL_Event& e, int w, int h, std::vector<InputEvent>& out) {
  InputEvent ev;
  switch (e.type) {
    case SDL_QUIT:
      ev.type = InputEventType::Quit;
      break;
    case SDL_MOUSEMOTION:
      // Drops the mouse copy of a touch by its marker, so a touch still arrives once if the hint
      // had no effect. The finger case below does the same for touches made from the mouse.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      ev.type = InputEventType::MouseMove;
      // With a height of 720, a point 20 pixels below the top becomes y = 700.
      ev.position = {float(e.motion.x), float(h - e.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      // Left is 0 and right is 1; the middle button and any extra ones share 2.
      int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                         : 2;
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
      ev.id = button;
      ev.position = {float(e.button.x), float(h - e.button.y)};
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      ev.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                         : InputEventType::TouchMove;
      ev.id = static_cast<int>(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window, so they are scaled first. In a
      // 1280x720 window, (0.5, 0.25) becomes (640, 540).
      ev.position = {e.tfinger.x * float(w), float(h) - e.tfinger.y * float(h)};
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated downs; dropping them leaves one KeyDown per press.
      if (e.key.repeat) return false;
      ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      ev.key = KeyOf(e.key.keysym.sym);
      if (ev.key == KeyCode::None) return false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          ev.type = InputEventType::Focus;
          // The flag is true when focus is gained, but for Pause below it is true when the window
          // is minimised, that is, when the pause begins.
          ev.flag = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          ev.type = InputEventType::Pause;
          ev.flag = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
          break;
        // SDL sends this for every size change, including those the program makes itself, while
        // the plain resized event covers only outside changes.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ev.type = InputEventType::Resize;
          ev.position = {float(e.window.data1), float(e.window.data2)};
          break;
        default:
          return false;
      }
      break;
    // Mobile platforms report leaving and returning to the app this way, and it becomes the same
    // Pause event as minimising a window.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      ev.type = InputEventType::Pause;
      ev.flag = e.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    default:
      return false;
  }
  out.push_back(ev);
  return true;
}

}  // namespace velbrook::engine
