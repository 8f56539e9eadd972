/*
 * Reads typed values out of one JSON object and turns bad ones into an EffectError. The readers
 * look keys up through Find, which records each name in a shared set; RequireAllUsed later
 * compares the object's keys with that set. It therefore has to run after the last read, or valid
 * keys would be reported as unknown. An absent optional key yields the caller's fallback or an
 * empty list, while a present key of the wrong type fails.
 */
#include "tools/sound_generator/EffectParams.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

namespace velbrook::hoistling::tools {

// Keeps a reference to the JSON, not a copy, so the object must outlive this reader.
EffectParams::EffectParams(std::string label, const nlohmann::json& object)
    : labelText(std::move(label)), object(object) {
  if (!object.is_object()) Fail("must be a JSON object");
}

// Records the key even when it is absent. The returned pointer refers into the caller's JSON.
const nlohmann::json* EffectParams::Find(std::string_view key) {
  used.emplace(key);
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Does not mark the key as used, so a key that is only tested here still counts as unknown.
bool EffectParams::Has(std::string_view key) const {
  return object.contains(key);
}

void EffectParams::Ignore(std::string_view key) {
  used.emplace(key);
}

// The fallback is returned as it is, without the range check.
double EffectParams::Number(std::string_view key, double fallback, double min, double max) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!value->is_number()) Fail(fmt::format("parameter '{}' must be a number", key));
  const double v = value->get<double>();
  // NaN compares false with both limits, so it needs the separate finite test.
  if (!std::isfinite(v) || v < min || v > max) {
    Fail(fmt::format("parameter '{}' must be between {} and {} (got {})", key, min, max, v));
  }
  return v;
}

double EffectParams::RequiredNumber(std::string_view key, double min, double max) {
  if (!Has(key)) Fail(fmt::format("parameter '{}' is required", key));
  // The key is present by now, so the 0.0 fallback is never returned.
  return Number(key, 0.0, min, max);
}

int EffectParams::Integer(std::string_view key, int fallback, int min, int max) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // The test is on the JSON type, not the value: 3 passes but 3.0 is a float and fails.
  if (!value->is_number_integer()) Fail(fmt::format("parameter '{}' must be a whole number", key));
  const auto v = value->get<int64_t>();
  if (v < min || v > max) {
    Fail(fmt::format("parameter '{}' must be between {} and {} (got {})", key, min, max, v));
  }
  return static_cast<int>(v);
}

uint64_t EffectParams::Seed(std::string_view key, uint64_t fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // Parsed non-negative integers are stored as unsigned, but JSON built in code from a signed int
  // is not, so that form is accepted when it is 0 or more.
  if (!value->is_number_unsigned() && !(value->is_number_integer() && value->get<int64_t>() >= 0)) {
    Fail(fmt::format("parameter '{}' must be a whole number of 0 or more", key));
  }
  return value->get<uint64_t>();
}

bool EffectParams::Flag(std::string_view key, bool fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) Fail(fmt::format("parameter '{}' must be true or false", key));
  return value->get<bool>();
}

std::string EffectParams::RequiredString(std::string_view key) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) Fail(fmt::format("parameter '{}' is required", key));
  if (!value->is_string()) Fail(fmt::format("parameter '{}' must be a string", key));
  return value->get<std::string>();
}

std::string EffectParams::Choice(std::string_view key, std::string_view fallback,
                                 std::initializer_list<std::string_view> options) {
  if (!Has(key)) {
    Ignore(key);
    return std::string(fallback);
  }
  const std::string v = RequiredString(key);
  for (std::string_view option : options) {
    if (v == option) return v;
  }
  Fail(
      fmt::format("parameter '{}' must be one of {} (got '{}')", key, fmt::join(options, ", "), v));
}

// Keeps one entry per list item, so rests hold their place: [0, null, 7] gives 0, an empty
// optional and 7.
std::vector<std::optional<int>> EffectParams::Notes(std::string_view key) {
  const nlohmann::json* value = Find(key);
  std::vector<std::optional<int>> notes;
  if (value == nullptr) return notes;
  if (!value->is_array()) Fail(fmt::format("parameter '{}' must be a list of semitones", key));
  for (const auto& note : *value) {
    if (note.is_null()) {
      notes.emplace_back();
      continue;
    }
    // As a double: the least int64 has no absolute value, and a huge unsigned one wraps.
    if (!note.is_number_integer() || std::fabs(note.get<double>()) > 48) {
      Fail(fmt::format("parameter '{}' holds {}, not a semitone from -48 to 48 or null", key,
                       note.dump()));
    }
    notes.emplace_back(note.get<int>());
  }
  return notes;
}

// The pointers refer into the caller's JSON. Items are not type-checked here; wrapping one in an
// EffectParams rejects a non-object.
std::vector<const nlohmann::json*> EffectParams::Objects(std::string_view key) {
  const nlohmann::json* value = Find(key);
  std::vector<const nlohmann::json*> objects;
  if (value == nullptr) return objects;
  if (!value->is_array()) Fail(fmt::format("parameter '{}' must be a list of objects", key));
  for (const auto& item : *value) objects.push_back(&item);
  return objects;
}

// Stops at the first key that no reader or Ignore call has recorded.
void EffectParams::RequireAllUsed(std::string_view kind) const {
  for (const auto& [key, value] : object.items()) {
    if (!used.contains(key)) {
      Fail(fmt::format("unknown parameter '{}' for kind '{}'", key, kind));
    }
  }
}

void EffectParams::Fail(std::string_view message) const {
  throw EffectError(fmt::format("effect '{}': {}", labelText, message));
}

}  // namespace velbrook::hoistling::tools
