#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace velbrook::tools {

// Per-sprite placement data. The pivot is normalised with (0,0) at the sprite's bottom-left.
struct SpriteSettings {
  std::array<double, 2> pivot{0.5, 0.5};
  double pixelsPerUnit = 100.0;
  double scale = 1.0;
};

using SpriteSettingsTable = std::map<std::string, SpriteSettings>;

// Reads the optional sprites.json of an atlas folder; a missing file gives an empty table.
// Throws AtlasError naming the file on malformed content or unknown keys.
SpriteSettingsTable LoadSpriteSettings(const std::filesystem::path& file);

}  // namespace velbrook::tools
