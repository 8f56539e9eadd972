/*
 * Holds typed preferences in a sorted map in memory and moves them to and from one JSON file. Open
 * parses the file into a fresh map and takes it over only if the whole text is usable. The getters
 * and setters then work on memory alone, and Save turns the map into text and writes it if it
 * differs from the last text written. All of this shares one static state, and since Open begins
 * with Close, values set before Open are lost.
 */
#include "engine/core/files/Prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace {

using Value = std::variant<int32_t, float, std::string>;
using Store = std::map<std::string, Value>;

// These names are part of the file format: ValueFromJson compares against them, so renaming one
// makes existing files that use it unusable.
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

struct PrefsState {
  std::optional<std::string> path;
  Store values;
  // What the last Save wrote to the file, so that a save with nothing changed writes nothing.
  std::optional<std::string> written;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Null when the key is missing or holds another type, so after SetInt("a", 3) a GetFloat("a", 1)
// gives 1: nothing is converted. The pointer leads into the map and dies with the entry.
template <class T>
const T* Find(const std::string& key) {
  const auto& values = State().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

Json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The double holds the float exactly, so its shortest text reads back to the same float.
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json) {
  if (json.is_number()) return JsonNumber<float>(json);
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int32_t> IntFromJson(const Json& json) {
  // The parser stores numbers without a minus sign as unsigned, and is_number_integer is true for
  // those as well, so they go first. Read as int64_t, 18446744073709551615 would turn into -1 and
  // pass the range check below.
  if (json.is_number_unsigned()) {
    auto v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  // A number with a decimal point, even 3.0, is a float to the parser and is refused here.
  if (!json.is_number_integer()) return std::nullopt;
  auto v = json.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(v);
}

// An entry looks like {"int": 3}. An extra member, an unknown type name or a value that does not
// fit the type gives nothing, which makes Parse reject the whole file.
std::optional<Value> ValueFromJson(const Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& type = entry.begin().key();
  const Json& json = entry.begin().value();
  if (type == kIntType) return IntFromJson(json);
  if (type == kFloatType) return FloatFromJson(json);
  if (type == kStringType && json.is_string()) return json.get<std::string>();
  return std::nullopt;
}

// Fills `values`, or says what is wrong with the text.
std::optional<std::string> Parse(const std::string& text, Store& values) {
  std::string error;
  auto parsed = ParseJson(text, &error);
  if (!parsed) return "it is not valid JSON: " + error;
  const Json& root = *parsed;
  if (!root.is_object()) return "it is not a JSON object";
  for (const auto& [key, entry] : root.items()) {
    auto value = ValueFromJson(entry);
    if (!value) return "the value of key " + Json(key).dump() + " is not a typed value";
    values[key] = std::move(*value);
  }
  return std::nullopt;
}

// JSON cannot hold bytes that are not UTF-8; they are written as U+FFFD rather than failing the
// whole save.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// std::visit picks the overload for the type a value holds, so a new alternative in Value needs
// one here and a branch in ValueFromJson.
struct EntryWriter {
  std::string operator()(int32_t v) const { return Entry(kIntType, v); }
  std::string operator()(float v) const { return Entry(kFloatType, FloatToJson(v)); }
  std::string operator()(const std::string& v) const { return Entry(kStringType, v); }

  static std::string Entry(const char* type, const Json& value) {
    return "{\"" + std::string(type) + "\": " + Dump(value) + "}";
  }
};

// Equal stores give equal text because the map is sorted; Save relies on this to see that nothing
// changed.
std::string Serialize(const Store& values) {
  if (values.empty()) return "{}\n";
  std::string text = "{\n";
  for (auto it = values.begin(); it != values.end(); ++it) {
    text += "  " + Dump(it->first) + ": " + std::visit(EntryWriter{}, it->second);
    text += std::next(it) == values.end() ? "\n" : ",\n";
  }
  return text + "}\n";
}

void KeepAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".corrupt";
  if (Files::Rename(path, aside)) {
    Log::Errorf(
        "Preference file {} cannot be used ({}); it was kept aside as {} and the preference store "
        "starts empty.",
        path, reason, aside);
    return;
  }
  Log::Errorf(
      "Preference file {} cannot be used ({}) and could not be kept aside; the preference store "
      "starts empty and the next save replaces the file.",
      path, reason);
}

}  // namespace

void Prefs::Open(std::string filePath) {
  Close();
  auto& s = State();
  // Set before the file is looked at, so Save has a target even when the file is missing or was
  // moved aside.
  s.path = std::move(filePath);
  s.written.reset();
  if (!Files::Exists(*s.path)) return;
  auto text = Files::ReadAllText(*s.path);
  if (!text) {
    KeepAside(*s.path, "it cannot be read");
    return;
  }
  // Parse may fail after filling some keys; a local store keeps those out of the live one.
  Store values;
  if (auto problem = Parse(*text, values)) {
    KeepAside(*s.path, *problem);
    return;
  }
  s.values = std::move(values);
}

void Prefs::Close() {
  State().path.reset();
  State().values.clear();
  State().written.reset();
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
  const auto* v = Find<int32_t>(key);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  const auto* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  const auto* v = Find<std::string>(key);
  return v ? *v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
  State().values[key] = value;
}
void Prefs::SetFloat(const std::string& key, float value) {
  State().values[key] = value;
}
void Prefs::SetString(const std::string& key, std::string value) {
  State().values[key] = std::move(value);
}

bool Prefs::HasKey(const std::string& key) {
  return State().values.contains(key);
}
void Prefs::DeleteKey(const std::string& key) {
  State().values.erase(key);
}
void Prefs::DeleteAll() {
  State().values.clear();
}

bool Prefs::Save() {
  auto& s = State();
  if (!s.path) {
    Log::Error("The preference store was saved before a file was opened; nothing was written.");
    return false;
  }
  std::string text = Serialize(s.values);
  // Nothing is recorded as written after Open, so the first Save writes even if no value changed.
  if (s.written == text) return true;
  // After a failed write the old text stays recorded, so the next Save tries again.
  if (!Files::WriteAllText(*s.path, text)) return false;
  s.written = std::move(text);
  return true;
}

}  // namespace velbrook::engine
