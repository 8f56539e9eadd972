#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/loop/Input.h"
#include "engine/core/reflection/JsonFwd.h"

namespace velbrook::engine {

// Input recorded or written by hand, timed in frames (the first frame is 1):
//   { "events": [ { "frame": 30, "type": "touchDown", "id": 0, "x": 640, "y": 360 }, ... ] }
// Types: mouseMove, mouseDown, mouseUp (with "button"), touchDown, touchMove, touchUp (with
// "id"), keyDown, keyUp, key (down at the frame, up at the next; with "key", such as "N"),
// tap (a touch down at the frame and up at the next), focus and pause (with "on"), resize (with
// "width" and "height"), quit.
// Positions are screen pixels from the bottom left, or "world": [x, y] converted through the
// main camera when the frame is replayed.
class InputScript {
 public:
  // A day of frames: a run that long is a mistake, and a later frame would never come.
  static constexpr uint64_t kLastFrame = 60ull * 60 * 60 * 24;

  static std::optional<InputScript> Load(const std::string& file, std::string& error);
  // Reads a script's text; errors name `file`, the event and its field.
  static std::optional<InputScript> Parse(std::string_view text, const std::string& file,
                                          std::string& error);
  bool Save(const std::string& file) const;

  // False, and nothing is kept, for an event past kLastFrame, with a position that is not a
  // finite number or a resize beyond Screen::kMaxSide: none of these could be replayed.
  bool Add(uint64_t frame, const InputEvent& event);
  // The frame's events, world positions seen through the main camera (kept as they are without
  // one).
  std::vector<InputEvent> EventsAt(uint64_t frame) const;
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }
  size_t size() const;

 private:
  struct Entry {
    InputEvent event;
    std::optional<Vector2> world;
  };
  static std::string ReadEvent(const Json& e, uint64_t& frame, Entry& entry, bool& twoFrames);
  std::map<uint64_t, std::vector<Entry>> events_;
};

}  // namespace velbrook::engine
