#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/loop/Input.h"

namespace velbrook::engine {

// Opens the first game controller SDL finds (also one plugged in later) and turns its events
// into the engine's gamepad events. Unplugged, it reports the disconnection so that nothing
// stays held, and takes the next controller still plugged in.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;
  ~SdlGamepads();

  // Appends what the event means to `out`; false for events that are not a gamepad's.
  bool Translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  void Open(int deviceIndex, std::vector<InputEvent>& out);
  void Close(std::vector<InputEvent>& out);
  bool IsOurs(SDL_JoystickID id) const { return controller_ && id == instance_; }

  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID instance_ = -1;
};

}  // namespace velbrook::engine
