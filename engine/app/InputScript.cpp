/*
 * Reads, writes and replays input events keyed by frame number. Load checks the JSON strictly and
 * expands the short forms tap and key into a down and an up event, so the stored list holds only
 * plain engine events. EventsAt hands out copies for one frame and turns world points into screen
 * positions at that moment. The conversion function is shared by all scripts and is installed
 * separately through SetWorldToScreen.
 */
#include "engine/app/InputScript.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace velbrook::engine {
namespace {

// A function-local static is built on first use, so the converter can be installed or read without
// depending on the initialisation order of other files.
InputScript::WorldToScreen& Converter() {
  static InputScript::WorldToScreen convert;
  return convert;
}

struct TypeName {
  const char* name;
  InputEventType type;
};
// Used in both directions, by Load for names and by Save for types, so a saved name can be read
// back. The short forms tap and key are left out because they aren't event types; Load handles
// them itself.
constexpr TypeName kTypes[] = {
    {"mouseMove", InputEventType::MouseMove}, {"mouseDown", InputEventType::MouseDown},
    {"mouseUp", InputEventType::MouseUp},     {"touchDown", InputEventType::TouchDown},
    {"touchMove", InputEventType::TouchMove}, {"touchUp", InputEventType::TouchUp},
    {"keyDown", InputEventType::KeyDown},     {"keyUp", InputEventType::KeyUp},
    {"focus", InputEventType::Focus},         {"pause", InputEventType::Pause},
    {"quit", InputEventType::Quit},           {"resize", InputEventType::Resize}};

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

bool IsPositional(InputEventType t) {
  return t == InputEventType::MouseMove || t == InputEventType::MouseDown ||
         t == InputEventType::MouseUp || t == InputEventType::TouchDown ||
         t == InputEventType::TouchMove || t == InputEventType::TouchUp;
}

bool IsMouse(InputEventType t) {
  return t == InputEventType::MouseMove || t == InputEventType::MouseDown ||
         t == InputEventType::MouseUp;
}

}  // namespace

void InputScript::SetWorldToScreen(WorldToScreen convert) {
  Converter() = std::move(convert);
}

// Counts events, not frames, so a loaded tap adds two.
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
    // An empty std::function throws when called, so without a converter the event keeps its stored
    // position. Only the copy is changed, which lets the same frame be asked for again after the
    // camera has moved.
    if (e.world && Converter()) event.position = Converter()(*e.world);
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
  auto json = ParseJson(*text, &error);
  // Indexing a non-const object with a missing key adds a null, so a file without "events" fails
  // the array test instead of throwing.
  if (!json || !json->is_object() || !(*json)["events"].is_array()) {
    // The parser's message is formatted into the new text before the assignment replaces it.
    error = fmt::format("{}: an input script holds {{ \"events\": [...] }} {}", file, error);
    return std::nullopt;
  }
  InputScript script;
  size_t index = 0;
  for (const Json& e : (*json)["events"]) {
    // The index counts from 0 in file order, so "event 2" is the third entry in the list.
    auto fail = [&](const std::string& why) {
      error = fmt::format("{}: event {}: {}", file, index, why);
      return std::nullopt;
    };
    // The entry is const, and indexing a const object with a missing key is undefined, so contains
    // must come first here and in the checks below. Frame 0 is refused because the first frame is
    // 1.
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_unsigned() ||
        e["frame"].get<uint64_t>() == 0)
      return fail("needs \"frame\", a frame number from 1");
    if (!e.contains("type") || !e["type"].is_string()) return fail("needs \"type\"");
    uint64_t frame = e["frame"].get<uint64_t>();
    std::string typeName = e["type"].get<std::string>();
    bool tap = typeName == "tap";
    bool key = typeName == "key";
    // Quit only fills the gap for an unknown name; the next check rejects such a name before the
    // type is used.
    auto type = tap   ? InputEventType::TouchDown
                : key ? InputEventType::KeyDown
                      : TypeFromName(typeName).value_or(InputEventType::Quit);
    if (!tap && !key && !TypeFromName(typeName)) return fail("unknown type \"" + typeName + "\"");
    Entry entry;
    entry.event.type = type;
    entry.event.id = e.value(IsMouse(type) ? "button" : "id", 0);
    if (IsPositional(type)) {
      if (e.contains("world")) {
        const Json& w = e["world"];
        if (!w.is_array() || w.size() != 2 || !w[0].is_number() || !w[1].is_number())
          return fail("\"world\" must be [x, y]");
        entry.world = Vector2(w[0].get<float>(), w[1].get<float>());
      } else if (e.contains("x") && e.contains("y") && e["x"].is_number() && e["y"].is_number()) {
        entry.event.position = {e["x"].get<float>(), e["y"].get<float>()};
      } else {
        return fail("needs \"x\" and \"y\" or \"world\"");
      }
    }
    // The short form key already has the type KeyDown, so it passes through this check too.
    if (type == InputEventType::KeyDown || type == InputEventType::KeyUp) {
      if (!e.contains("key") || !e["key"].is_string()) return fail("needs \"key\"");
      entry.event.key = KeyFromName(e["key"].get<std::string>());
      if (entry.event.key == KeyCode::None) return fail("unknown key " + e["key"].dump());
    }
    if (type == InputEventType::Focus || type == InputEventType::Pause)
      entry.event.flag = e.value("on", true);
    if (type == InputEventType::Resize) {
      // A resize has no pointer position, so its width and height travel in the position's x and
      // y. Save reads them back from there.
      entry.event.position = {e.value("width", 1280.0f), e.value("height", 720.0f)};
    }
    // The map sorts the frames, so the file may list them in any order. Events on the same frame
    // keep their file order.
    script.events_[frame].push_back(entry);
    // A tap at frame 30 gives TouchDown at 30 and TouchUp at 31. The copy keeps any world point,
    // so the release is converted with the camera as it is on its own frame.
    if (tap || key) {
      Entry up = entry;
      up.event.type = tap ? InputEventType::TouchUp : InputEventType::KeyUp;
      script.events_[frame + 1].push_back(up);
    }
    ++index;
  }
  return script;
}

// Writes plain events in ascending frame order, so a loaded tap comes out as separate touchDown
// and touchUp entries.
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
      if (e.type == InputEventType::Focus || e.type == InputEventType::Pause) j["on"] = e.flag;
      if (e.type == InputEventType::Resize) {
        j["width"] = e.position.x;
        j["height"] = e.position.y;
      }
      list.push_back(j);
    }
  }
  Json root = Json::object();
  root["events"] = list;
  return Files::WriteAllText(file, root.dump(1));
}

}  // namespace velbrook::engine
