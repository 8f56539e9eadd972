/*
 * Reads per-sprite settings from a JSON file into a table keyed by sprite name. LoadSpriteSettings
 * checks the outer structure and passes each entry to ParseEntry, which validates field by field
 * through PositiveNumber and Pivot. A location string grows along the way, so an error names the
 * file, the sprite and the field.
 */
#include "tools/atlas_builder/SpriteSettings.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace {

using nlohmann::json;

double PositiveNumber(const json& value, const std::string& where) {
  // The type is tested first because get would throw the JSON library's own exception on a string,
  // bypassing AtlasError.
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0) {
    throw AtlasError(where + " must be a positive number");
  }
  return value.get<double>();
}

std::array<double, 2> Pivot(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    throw AtlasError(where + " must be an array of two numbers");
  }
  const std::array<double, 2> pivot{value[0].get<double>(), value[1].get<double>()};
  // Values outside 0 to 1 are accepted, so a pivot may lie outside the sprite.
  if (!std::isfinite(pivot[0]) || !std::isfinite(pivot[1])) {
    throw AtlasError(where + " must be finite");
  }
  return pivot;
}

SpriteSettings ParseEntry(const json& entry, const std::string& where) {
  if (!entry.is_object()) throw AtlasError(where + " must be an object");
  // Starts from the defaults, so an entry need list only the fields it changes, and an empty
  // object is valid.
  SpriteSettings settings;
  for (const auto& [key, value] : entry.items()) {
    const std::string field = where + "." + key;
    if (key == "pivot") {
      settings.pivot = Pivot(value, field);
    } else if (key == "pixelsPerUnit") {
      settings.pixelsPerUnit = PositiveNumber(value, field);
    } else if (key == "scale") {
      settings.scale = PositiveNumber(value, field);
    } else {
      throw AtlasError(field + " is not a known setting (pivot, pixelsPerUnit, scale)");
    }
  }
  return settings;
}

}  // namespace

SpriteSettingsTable LoadSpriteSettings(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AtlasError(file.string() + ": cannot be read");
  // The false argument turns off parse exceptions; malformed text gives a discarded value instead,
  // reported below with the file name. An existing but empty file also ends there, unlike a
  // missing one.
  json root = json::parse(in, nullptr, false);
  if (root.is_discarded()) throw AtlasError(file.string() + ": is not valid JSON");
  if (!root.is_object()) throw AtlasError(file.string() + ": must hold one object of sprites");
  SpriteSettingsTable table;
  for (const auto& [name, entry] : root.items()) {
    table[name] = ParseEntry(entry, file.string() + ": " + name);
  }
  return table;
}

}  // namespace velbrook::tools
