/*
 * Keeps input events grouped by frame number and converts them to and from JSON. Load reads a file
 * and Parse checks it event by event through ReadEvent, giving up with a message at the first bad
 * one; EventsAt then hands out the events of one frame. In the other direction, Add collects live
 * events and Save writes them under the keys ReadEvent expects, so a recording can be loaded as a
 * script. Positions given in world units stay that way until EventsAt is called, because they
 * depend on the camera at that moment.
 */
#include "engine/app/InputScript.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/files/Files.h"
#include "engine/core/loop/Application.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Camera.h"

namespace velbrook::engine {
namespace {

// Without a main camera the world coordinates are passed through as if they were screen ones.
Vector2 ToScreen(Vector2 world) {
  Camera* camera = Camera::main();
  if (!camera) return world;
  Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

struct TypeName {
  const char* name;
  InputEventType type;
};
// Used both ways: names are looked up on loading and types on saving. A type without a row here
// would be saved as "?", which TypeFromName does not recognise. The shorthands "tap", "key" and
// "pad" are absent because ReadEvent handles them itself.
constexpr TypeName kTypes[] = {{"mouseMove", InputEventType::MouseMove},
                               {"mouseDown", InputEventType::MouseDown},
                               {"mouseUp", InputEventType::MouseUp},
                               {"touchDown", InputEventType::TouchDown},
                               {"touchMove", InputEventType::TouchMove},
                               {"touchUp", InputEventType::TouchUp},
                               {"keyDown", InputEventType::KeyDown},
                               {"keyUp", InputEventType::KeyUp},
                               {"focus", InputEventType::Focus},
                               {"pause", InputEventType::Pause},
                               {"quit", InputEventType::Quit},
                               {"resize", InputEventType::Resize},
                               {"padDown", InputEventType::GamepadButtonDown},
                               {"padUp", InputEventType::GamepadButtonUp},
                               {"padAxis", InputEventType::GamepadAxis},
                               {"padConnected", InputEventType::GamepadConnection}};

std::optional<InputEventType> TypeFromName(const std::string& name) {
  for (const auto& t : kTypes) {
    if (name == t.name) return t.type;
  }
  return std::nullopt;
}

const char* NameOf(InputEventType type) {
  for (const auto& t : kTypes) {
    if (t.type == type) return t.name;
  }
  return "?";
}

// These types carry a point on the screen, which a script may also give in world units. Resize and
// axis events use the position field too, but for a size or an axis value.
bool IsPositional(InputEventType t) {
  return t == InputEventType::MouseMove || t == InputEventType::MouseDown ||
         t == InputEventType::MouseUp || t == InputEventType::TouchDown ||
         t == InputEventType::TouchMove || t == InputEventType::TouchUp;
}

// The same limits as ReadSide, so a recorded resize can be loaded again. With 1 as the lower
// limit, Save's cut to whole pixels cannot produce 0: 1.9 becomes 1.
bool IsScreenSize(Vector2 size) {
  return size.x >= 1 && size.y >= 1 && size.x <= Screen::kMaxSide && size.y <= Screen::kMaxSide;
}

bool IsPadButton(InputEventType t) {
  return t == InputEventType::GamepadButtonDown || t == InputEventType::GamepadButtonUp;
}

bool IsMouse(InputEventType t) {
  return t == InputEventType::MouseMove || t == InputEventType::MouseDown ||
         t == InputEventType::MouseUp;
}

}  // namespace

// Counts events, not frames; a "tap" adds two.
size_t InputScript::size() const {
  size_t n = 0;
  for (const auto& [frame, list] : events_) n += list.size();
  return n;
}

std::vector<InputEvent> InputScript::EventsAt(uint64_t frame) const {
  std::vector<InputEvent> out;
  auto it = events_.find(frame);
  if (it == events_.end()) return out;
  for (const Entry& e : it->second) {
    InputEvent event = e.event;
    // Changes a copy, so the stored world point remains and a later call can give another screen
    // position if the camera has moved.
    if (e.world) event.position = ToScreen(*e.world);
    out.push_back(event);
  }
  return out;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
  auto text = Files::ReadAllText(file);
  if (!text) {
    error = fmt::format("{}: cannot read the input script", file);
    return std::nullopt;
  }
  return Parse(*text, file, error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& file,
                                              std::string& error) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    error = fmt::format("{}: malformed JSON: {}", file, parseError);
    return std::nullopt;
  }
  if (!json->is_object() || !json->contains("events") || !(*json)["events"].is_array()) {
    error = fmt::format("{}: an input script holds {{ \"events\": [...] }}", file);
    return std::nullopt;
  }
  InputScript script;
  const Json& events = (*json)["events"];
  for (size_t index = 0; index < events.size(); ++index) {
    uint64_t frame = 0;
    Entry entry;
    bool twoFrames = false;
    std::string why = ReadEvent(events[index], frame, entry, twoFrames);
    if (!why.empty()) {
      error = fmt::format("{}: event {}: {}", file, index, why);
      return std::nullopt;
    }
    script.events_[frame].push_back(entry);
    if (!twoFrames) continue;
    // A "tap" on frame 10 becomes a touch down on frame 10 and a touch up on frame 11. The copy
    // keeps the key, button or world point, and a world point is converted again on its own frame.
    Entry up = entry;
    up.event.type = entry.event.type == InputEventType::TouchDown ? InputEventType::TouchUp
                    : entry.event.type == InputEventType::KeyDown ? InputEventType::KeyUp
                                                                  : InputEventType::GamepadButtonUp;
    script.events_[frame + 1].push_back(up);
  }
  return script;
}

namespace {

std::optional<Vector2> ReadPair(const Json& x, const Json& y) {
  auto fx = JsonNumber<float>(x);
  auto fy = JsonNumber<float>(y);
  if (!fx || !fy) return std::nullopt;
  return Vector2(*fx, *fy);
}

// Empty when the event's position is read, else why not.
std::string ReadPosition(const Json& e, std::optional<Vector2>& world, Vector2& screen) {
  // "world" takes precedence over "x" and "y", and a malformed one is an error even when those two
  // are present. The argument must come in empty, since whether it holds a value decides the
  // result.
  if (e.contains("world")) {
    const Json& w = e["world"];
    if (w.is_array() && w.size() == 2) world = ReadPair(w[0], w[1]);
    return world ? "" : "\"world\" must be [x, y]";
  }
  if (!e.contains("x") || !e.contains("y")) return "needs \"x\" and \"y\" or \"world\"";
  auto position = ReadPair(e["x"], e["y"]);
  if (!position) return "\"x\" and \"y\" must be numbers";
  screen = *position;
  return "";
}

// A missing side takes the fallback, while one that is present but wrong is an error. Fractions
// are refused too.
std::string ReadSide(const Json& e, const char* key, float fallback, float& out) {
  out = fallback;
  if (!e.contains(key)) return "";
  auto side = e[key].is_number_integer() ? JsonNumber<int>(e[key]) : std::nullopt;
  if (!side || *side < 1 || *side > Screen::kMaxSide)
    return fmt::format("\"{}\" must be a whole number of pixels from 1 to {}", key,
                       Screen::kMaxSide);
  out = static_cast<float>(*side);
  return "";
}

// Empty when the gamepad event's button, axis or value is read, else why not.
std::string ReadGamepad(const Json& e, InputEvent& event) {
  if (IsPadButton(event.type)) {
    if (!e.contains("button") || !e["button"].is_string()) return "needs \"button\"";
    auto button = GamepadButtonFromName(e["button"].get<std::string>());
    // Count is the lookup's answer for an unknown name, so it must not reach the event as a button
    // id.
    if (button == GamepadButton::Count) return "unknown gamepad button " + e["button"].dump();
    event.id = static_cast<int>(button);
    return "";
  }
  if (event.type == InputEventType::GamepadConnection) {
    event.flag = true;
    if (e.contains("on") && !e["on"].is_boolean()) return "\"on\" must be true or false";
    if (e.contains("on")) event.flag = e["on"].get<bool>();
    return "";
  }
  if (!e.contains("axis") || !e["axis"].is_string()) return "needs \"axis\"";
  auto axis = GamepadAxisFromName(e["axis"].get<std::string>());
  if (axis == GamepadAxis::Count) return "unknown gamepad axis " + e["axis"].dump();
  auto value = e.contains("value") ? JsonNumber<float>(e["value"]) : std::nullopt;
  if (!value || *value < -1 || *value > 1) return "needs \"value\", a number from -1 to 1";
  event.id = static_cast<int>(axis);
  // An axis value has no field of its own: it travels in position.x, and Save reads it back from
  // there.
  event.position.x = *value;
  return "";
}

bool IsGamepad(InputEventType t) {
  return IsPadButton(t) || t == InputEventType::GamepadAxis ||
         t == InputEventType::GamepadConnection;
}

}  // namespace

// Returns an empty string on success, otherwise the reason, to which Parse adds the file and the
// event's index. On failure the outputs may be partly filled, and Parse discards them.
std::string InputScript::ReadEvent(const Json& e, uint64_t& frame, Entry& entry, bool& twoFrames) {
  if (!e.is_object()) return "an event must be an object";
  auto f = e.contains("frame") && e["frame"].is_number_integer() ? JsonNumber<uint64_t>(e["frame"])
                                                                 : std::nullopt;
  // Frame 0 is refused because the run loop asks for the clock's count plus one, so an event there
  // would not be delivered.
  if (!f || *f == 0 || *f > kLastFrame)
    return fmt::format("needs \"frame\", a frame number from 1 to {}", kLastFrame);
  frame = *f;
  if (!e.contains("type") || !e["type"].is_string()) return "needs \"type\"";
  std::string typeName = e["type"].get<std::string>();
  // Shorthands for a press and its release; Parse adds the release on the next frame.
  twoFrames = typeName == "tap" || typeName == "key" || typeName == "pad";
  auto type = typeName == "tap"   ? InputEventType::TouchDown
              : typeName == "key" ? InputEventType::KeyDown
              : typeName == "pad" ? InputEventType::GamepadButtonDown
                                  : TypeFromName(typeName);
  if (!type) return "unknown type \"" + typeName + "\"";
  entry.event.type = *type;
  // Must come before the id lookup: for gamepads the event's id holds the button or axis found by
  // name, and an "id" key would replace it.
  if (IsGamepad(*type)) return ReadGamepad(e, entry.event);
  const char* idKey = IsMouse(*type) ? "button" : "id";
  if (e.contains(idKey)) {
    auto id = e[idKey].is_number_integer() ? JsonNumber<int>(e[idKey]) : std::nullopt;
    if (!id) return fmt::format("\"{}\" must be a whole number", idKey);
    entry.event.id = *id;
  }
  if (IsPositional(*type)) {
    std::string why = ReadPosition(e, entry.world, entry.event.position);
    if (!why.empty()) return why;
  }
  if (*type == InputEventType::KeyDown || *type == InputEventType::KeyUp) {
    if (!e.contains("key") || !e["key"].is_string()) return "needs \"key\"";
    entry.event.key = KeyFromName(e["key"].get<std::string>());
    if (entry.event.key == KeyCode::None) return "unknown key " + e["key"].dump();
  }
  if (*type == InputEventType::Focus || *type == InputEventType::Pause) {
    entry.event.flag = true;
    if (e.contains("on") && !e["on"].is_boolean()) return "\"on\" must be true or false";
    if (e.contains("on")) entry.event.flag = e["on"].get<bool>();
  }
  if (*type == InputEventType::Resize) {
    std::string why = ReadSide(e, "width", 1280, entry.event.position.x);
    if (why.empty()) why = ReadSide(e, "height", 720, entry.event.position.y);
    if (!why.empty()) return why;
  }
  return "";
}

// False means that the event could not be saved in a form that loads again, and nothing is stored.
// JSON has no NaN or infinity, and ReadEvent refuses frames past kLastFrame.
bool InputScript::Add(uint64_t frame, const InputEvent& event) {
  if (frame > kLastFrame || !std::isfinite(event.position.x) || !std::isfinite(event.position.y))
    return false;
  if (event.type == InputEventType::Resize && !IsScreenSize(event.position)) return false;
  // The empty world point marks the position as already being in screen units.
  events_[frame].push_back({event, {}});
  return true;
}

// Presses and releases are written as separate events, so a replayed "tap" that is recorded comes
// out as a "touchDown" and, one frame later, a "touchUp".
bool InputScript::Save(const std::string& file) const {
  Json list = Json::array();
  for (const auto& [frame, entries] : events_) {
    for (const Entry& entry : entries) {
      const InputEvent& e = entry.event;
      Json j = Json::object();
      j["frame"] = frame;
      j["type"] = NameOf(e.type);
      if (IsPositional(e.type)) {
        j[IsMouse(e.type) ? "button" : "id"] = e.id;
        j["x"] = e.position.x;
        j["y"] = e.position.y;
      }
      if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp)
        j["key"] = KeyName(e.key);
      if (e.type == InputEventType::Focus || e.type == InputEventType::Pause ||
          e.type == InputEventType::GamepadConnection)
        j["on"] = e.flag;
      if (IsPadButton(e.type)) j["button"] = GamepadButtonName(static_cast<GamepadButton>(e.id));
      if (e.type == InputEventType::GamepadAxis) {
        j["axis"] = GamepadAxisName(static_cast<GamepadAxis>(e.id));
        j["value"] = e.position.x;
      }
      if (e.type == InputEventType::Resize) {
        // ReadSide takes whole numbers only, so 1279.5 is written as 1279.
        j["width"] = static_cast<int>(e.position.x);
        j["height"] = static_cast<int>(e.position.y);
      }
      list.push_back(j);
    }
  }
  Json root = Json::object();
  root["events"] = list;
  return Files::WriteAllText(file, root.dump(1));
}

}  // namespace velbrook::engine
