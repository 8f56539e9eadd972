#include "tools/atlas_builder/AtlasWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/atlas_builder/AtlasBuilder.h"
#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPageSuffix = ".rgba";

// Lets unique_ptr release the drawing context on every exit, including a throw.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Whole numbers are written without a fraction, as people write them in sprites.json.
nlohmann::ordered_json Number(double value) {
  // 100.0 is written as 100 while 0.5 stays 0.5. The size bound keeps the cast well inside the
  // range of long long.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return static_cast<long long>(value);
  }
  return value;
}

// Un-premultiplied RGBA rows after a header of "RGBA", width and height (32-bit little-endian):
// the game reads them as they are, with no decoding. Colours are un-premultiplied the way
// cairo's PNG writer does, so the pages hold the pixels the PNG pages held.
std::string RawPage(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::string out = "RGBA";
  for (const uint32_t side : {uint32_t(width), uint32_t(height)}) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((side >> shift) & 0xff));
  }
  out.reserve(out.size() + size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t argb = 0;
      std::memcpy(&argb, data + size_t(y) * size_t(stride) + size_t(x) * 4, sizeof argb);
      const uint32_t a = argb >> 24;
      auto channel = [&](int shift) {
        const uint32_t c = (argb >> shift) & 0xff;
        return char(a == 0 ? 0 : uint8_t((c * 255 + a / 2) / a));
      };
      out.push_back(channel(16));
      out.push_back(channel(8));
      out.push_back(channel(0));
      out.push_back(char(a));
    }
  }
  return out;
}

}  // namespace

AtlasWriter::AtlasWriter(fs::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

std::string AtlasWriter::PageFile(size_t page) const {
  return name_ + "_" + std::to_string(page) + kPageSuffix;
}

void AtlasWriter::Write(const std::vector<AtlasSprite>& sprites, const PackResult& packed) const {
  std::error_code error;
  // A folder that already exists is not an error here.
  fs::create_directories(folder_, error);
  if (error) throw AtlasError(folder_.string() + ": cannot be created: " + error.message());
  for (size_t page = 0; page < packed.pages.size(); ++page) WritePage(sprites, packed, page);
  WriteTable(sprites, packed);
  // Cleanup comes last, so a failed page or table write throws before any old page is deleted.
  RemoveStalePages(packed.pages.size());
}

void AtlasWriter::WritePage(const std::vector<AtlasSprite>& sprites, const PackResult& packed,
                            size_t page) const {
  const PackedPage& size = packed.pages[page];
  const RasterImage image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
  if (cairo_surface_status(image.Surface()) != CAIRO_STATUS_SUCCESS) {
    throw AtlasError(PageFile(page) + ": cannot allocate a " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " page");
  }
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(image.Surface()));
  // A fresh image surface is already transparent; SOURCE copies sprite pixels exactly.
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Placement& spot = packed.placements[i];
    if (spot.page != static_cast<int>(page)) continue;
    cairo_set_source_surface(cr.get(), sprites[i].image.Surface(), spot.x, spot.y);
    cairo_rectangle(cr.get(), spot.x, spot.y, sprites[i].image.Width(), sprites[i].image.Height());
    cairo_fill(cr.get());
  }
  cr.reset();
  const fs::path file = folder_ / PageFile(page);
  const std::string pixels = RawPage(image.Surface());
  // Written aside and renamed over the old page: a running game maps the old one into memory,
  // and cutting that file short under it would crash it.
  fs::path written = file;
  written += ".part";
  std::ofstream out(written, std::ios::binary | std::ios::trunc);
  out.write(pixels.data(), std::streamsize(pixels.size()));
  out.close();
  if (!out) throw AtlasError(file.string() + ": cannot be written");
  std::error_code error;
  fs::rename(written, file, error);
  if (error) throw AtlasError(file.string() + ": cannot be written: " + error.message());
}

void AtlasWriter::WriteTable(const std::vector<AtlasSprite>& sprites,
                             const PackResult& packed) const {
  // ordered_json keeps insertion order, so the keys appear as assigned here and the sprites in the
  // order they were passed in.
  nlohmann::ordered_json table;
  table["name"] = name_;
  table["pages"] = nlohmann::ordered_json::array();
  for (size_t page = 0; page < packed.pages.size(); ++page)
    table["pages"].push_back(PageFile(page));
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Placement& spot = packed.placements[i];
    const AtlasSprite& sprite = sprites[i];
    nlohmann::ordered_json entry;
    entry["page"] = spot.page;
    // The rect is x, y, width and height in page pixels from the top-left, without the padding.
    // Scale isn't written, because the image size already includes it.
    entry["rect"] = {spot.x, spot.y, sprite.image.Width(), sprite.image.Height()};
    entry["pivot"] = {Number(sprite.settings.pivot[0]), Number(sprite.settings.pivot[1])};
    entry["pixelsPerUnit"] = Number(sprite.settings.pixelsPerUnit);
    entries[sprite.name] = entry;
  }
  table["sprites"] = entries;
  const fs::path file = folder_ / (name_ + ".json");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << table.dump(2) << '\n';
  if (!out) throw AtlasError(file.string() + ": cannot be written");
}

// Only names this writer could have produced: <name>_<page>.rgba, the page without leading
// zeros; or .png, as the builder once wrote pages, so that those go too.
bool AtlasWriter::IsPageFile(const std::string& file) const {
  const std::string prefix = name_ + "_";
  if (!file.starts_with(prefix)) return false;
  for (const std::string suffix : {kPageSuffix, ".png"}) {
    if (file.size() <= prefix.size() + suffix.size() || !file.ends_with(suffix)) continue;
    const std::string page =
        file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    if (page.size() > 1 && page[0] == '0') return false;
    return std::all_of(page.begin(), page.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}

void AtlasWriter::RemoveStalePages(size_t pageCount) const {
  std::set<std::string> current;
  for (size_t page = 0; page < pageCount; ++page) current.insert(PageFile(page));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const std::string file = entry.path().filename().string();
    if (IsPageFile(file) && !current.contains(file)) fs::remove(entry.path());
  }
}

}  // namespace velbrook::tools
