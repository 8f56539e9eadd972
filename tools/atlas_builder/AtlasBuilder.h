#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas_builder/AtlasOptions.h"
#include "tools/atlas_builder/SpriteSettings.h"
#include "tools/atlas_builder/SvgRasteriser.h"

namespace velbrook::tools {

struct AtlasSprite {
  std::string name;
  std::filesystem::path source;
  SpriteSettings settings;
  RasterImage image;
};

// Turns one art folder into atlas pages and a sprite table. Everything is read and rendered
// before anything is written, so a bad input leaves the previous outputs untouched.
class AtlasBuilder {
 public:
  explicit AtlasBuilder(AtlasOptions options);

  // Throws AtlasError naming the offending file.
  void Run() const;

  static constexpr int kPadding = 2;

 private:
  std::vector<std::filesystem::path> SvgFiles() const;
  std::vector<AtlasSprite> LoadSprites() const;

  AtlasOptions options_;
};

}  // namespace velbrook::tools
