#pragma once

#include <string>

struct SDL_Window;

namespace velbrook::engine {

// What the program needs from the rendering system: drawing into the window it opened, and
// writing the last drawn frame to a PNG file (headless too).
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Null when running headless.
  virtual void AttachWindow(SDL_Window* window) = 0;
  // Headless, whether the coming frame will be read (a screenshot): a frame nobody reads need
  // not be built. A window draws every frame.
  virtual void SetFrameDue(bool due) = 0;
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace velbrook::engine
