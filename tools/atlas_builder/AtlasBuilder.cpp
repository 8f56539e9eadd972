/*
 * Builds an atlas in stages: Run loads and renders every sprite, checks each size against the page
 * limit, has the packer assign positions, and only then starts the writer. LoadSprites joins the
 * sorted SVG list with the settings table by file stem. From there on sprites are matched by
 * position alone: sprites, items and the resulting placements share one index, so none of them may
 * be reordered or filtered separately.
 */
#include "tools/atlas_builder/AtlasBuilder.h"

#include <algorithm>
#include <set>

#include "tools/atlas_builder/AtlasError.h"
#include "tools/atlas_builder/AtlasPacker.h"
#include "tools/atlas_builder/AtlasWriter.h"

namespace velbrook::tools {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "sprites.json";

// A settings entry without a matching SVG is an error, so a renamed sprite or a mistyped name
// can't silently lose its settings.
void CheckUnusedSettings(const SpriteSettingsTable& table, const std::set<std::string>& names,
                         const fs::path& settingsFile) {
  for (const auto& entry : table) {
    if (!names.contains(entry.first)) {
      throw AtlasError(settingsFile.string() + ": names sprite '" + entry.first +
                       "' but there is no " + entry.first + ".svg");
    }
  }
}

}  // namespace

AtlasBuilder::AtlasBuilder(AtlasOptions options) : options_(std::move(options)) {}

std::vector<fs::path> AtlasBuilder::SvgFiles() const {
  if (!fs::is_directory(options_.input)) {
    throw AtlasError(options_.input.string() + ": is not a folder");
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(options_.input)) {
    // The extension comparison is case-sensitive and subfolders aren't entered, so "hero.SVG" or
    // "enemies/hero.svg" is skipped without a message.
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      files.push_back(entry.path());
    }
  }
  if (files.empty()) throw AtlasError(options_.input.string() + ": holds no .svg files");
  // Directory order differs between file systems; name order keeps the output reproducible.
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  return files;
}

std::vector<AtlasSprite> AtlasBuilder::LoadSprites() const {
  const fs::path settingsFile = options_.input / kSettingsFile;
  const SpriteSettingsTable table = LoadSpriteSettings(settingsFile);
  std::vector<AtlasSprite> sprites;
  std::set<std::string> names;
  for (const fs::path& file : SvgFiles()) {
    const std::string name = file.stem().string();
    names.insert(name);
    const auto found = table.find(name);
    // A sprite without an entry gets the SpriteSettings defaults; the reverse case is rejected
    // after the loop, once all names are known.
    const SpriteSettings settings = found != table.end() ? found->second : SpriteSettings{};
    // Scale is used up here: the image already has its final pixel size, and that size is what
    // gets packed.
    sprites.push_back({name, file, settings, SvgRasteriser::Rasterise(file, settings.scale)});
  }
  CheckUnusedSettings(table, names, settingsFile);
  return sprites;
}

void AtlasBuilder::Run() const {
  const std::vector<AtlasSprite> sprites = LoadSprites();
  const AtlasPacker packer(options_.maxPage, kPadding);
  std::vector<PackItem> items;
  for (const AtlasSprite& sprite : sprites) {
    const PackItem item{sprite.image.Width(), sprite.image.Height()};
    // Pack would also throw for an oversized item, but it knows only sizes; checking here lets the
    // message name the source file. With a 2048 limit and padding 2, the longest side allowed is
    // 2044.
    if (!packer.Fits(item)) {
      throw AtlasError(sprite.source.string() + ": " + std::to_string(item.width) + "x" +
                       std::to_string(item.height) + " px does not fit a " +
                       std::to_string(options_.maxPage) + " px page with padding");
    }
    items.push_back(item);
  }
  const PackResult packed = packer.Pack(items);
  const AtlasWriter writer(options_.output, options_.name);
  writer.Write(sprites, packed);
}

}  // namespace velbrook::tools
