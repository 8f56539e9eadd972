#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace velbrook::engine {

// Input recorded or written by hand, timed in frames (the first frame is 1):
//   { "events": [ { "frame": 30, "type": "touchDown", "id": 0, "x": 640, "y": 360 }, ... ] }
// Types: mouseMove, mouseDown, mouseUp (with "button"), touchDown, touchMove, touchUp (with
// "id"), keyDown, keyUp, key (down at the frame, up at the next; with "key", such as "N"),
// tap (a touch down at the frame and up at the next), focus and pause (with "on"), quit.
// Positions are screen pixels from the bottom left, or "world": [x, y] converted through the
// main camera when the frame is replayed.
class InputScript {
 public:
  static std::optional<InputScript> Load(const std::string& file, std::string& error);
  bool Save(const std::string& file) const;

  void Add(uint64_t frame, const InputEvent& event) { events_[frame].push_back({event, {}}); }
  // The frame's events, with world positions converted.
  std::vector<InputEvent> EventsAt(uint64_t frame) const;
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }
  size_t size() const;

  using WorldToScreen = std::function<Vector2(Vector2 world)>;
  // The rendering system installs the main camera's conversion.
  static void SetWorldToScreen(WorldToScreen convert);

 private:
  struct Entry {
    InputEvent event;
    std::optional<Vector2> world;
  };
  std::map<uint64_t, std::vector<Entry>> events_;
};

}  // namespace velbrook::engine
