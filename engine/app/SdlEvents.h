#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/loop/Input.h"

namespace velbrook::engine {

// Turns SDL events into the engine's input events: one pointer layer (SDL's mouse-from-touch and
// touch-from-mouse copies are dropped), positions from the bottom left, window focus and
// minimising as focus and pause.
class SdlEvents {
 public:
  // Call before SDL_Init: switches off SDL's synthetic pointer events.
  static void ConfigureHints();
  // Appends what the event means to `out`; returns false for events of no interest.
  static bool Translate(const SDL_Event& e, int windowWidth, int windowHeight,
                        std::vector<InputEvent>& out);
  static KeyCode KeyOf(SDL_Keycode key);
};

}  // namespace velbrook::engine
