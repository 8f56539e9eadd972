// Checks a built atlas against a table of expected sprites: every rect lies inside its page, keeps
// the padding gap to its neighbours, has the expected size, pivot and pixels-per-unit, and shows
// the sprite's colour at all four corners (which also proves the rect is not flipped).
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Clear pixels required between two sprites on a page and between a sprite and the page edge, so
// it has to match the gap the atlas was built with.
constexpr int kPadding = 2;

struct Rect {
  std::string name;
  int page = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Counts problems instead of stopping at the first, so one run reports as much as it can; main
// turns the total into the exit code.
int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "atlas check: %s\n", what.c_str());
  ++failures;
}

// Parses without exceptions: malformed text, or a file that cannot be opened, comes back as a
// discarded value and counts as a failure. main must look at `failures` before using the result,
// since `at` on such a value throws.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  json value = json::parse(in, nullptr, false);
  if (value.is_discarded()) Fail(file.string() + " is not valid JSON");
  return value;
}

// Un-premultiplied 8-bit RGBA of one pixel of an ARGB32 surface.
std::vector<int> Pixel(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  uint32_t argb = 0;
  std::memcpy(&argb, row + 4 * x, sizeof argb);
  const int a = static_cast<int>(argb >> 24);
  auto channel = [&](int shift) {
    const int c = static_cast<int>((argb >> shift) & 0xff);
    // Undoes the premultiplication with rounding: alpha 128 and a stored 64 give (64 * 255 + 64) /
    // 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
    return a == 0 ? 0 : (c * 255 + a / 2) / a;
  };
  return {channel(16), channel(8), channel(0), a};
}

// True when two rects on one page are less than kPadding apart on both axes. A rect ending at x =
// 12 may have a neighbour starting at 14, as 14 < 12 + 2 is false; one starting at 13 in the same
// rows is too close.
bool TooClose(const Rect& a, const Rect& b) {
  if (a.page != b.page) return false;
  return a.x < b.x + b.w + kPadding && b.x < a.x + a.w + kPadding && a.y < b.y + b.h + kPadding &&
         b.y < a.y + a.h + kPadding;
}

std::vector<Surface> LoadPages(const json& table, const fs::path& folder, int maxPage) {
  std::vector<Surface> pages;
  for (const json& name : table.at("pages")) {
    const fs::path file = folder / name.get<std::string>();
    Surface page(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
      Fail(file.string() + " cannot be read as PNG");
    } else if (cairo_image_surface_get_width(page.get()) > maxPage ||
               cairo_image_surface_get_height(page.get()) > maxPage) {
      Fail(file.string() + " is larger than the page limit");
    }
    // Failed pages are kept as well, because sprites refer to pages by index and dropping one
    // would shift the rest. CheckSprite skips the pixel checks on a page that did not load.
    pages.push_back(std::move(page));
  }
  return pages;
}

void CheckSprite(const Rect& r, const json& expected, const json& entry,
                 const std::vector<Surface>& pages) {
  if (r.page < 0 || r.page >= static_cast<int>(pages.size())) {
    Fail(r.name + " names a page that does not exist");
    return;
  }
  if (r.w != expected.at("size")[0] || r.h != expected.at("size")[1]) {
    Fail(r.name + " has size " + std::to_string(r.w) + "x" + std::to_string(r.h) + ", expected " +
         expected.at("size").dump());
  }
  if (entry.at("pivot") != expected.at("pivot"))
    Fail(r.name + " has pivot " + entry.at("pivot").dump());
  if (entry.at("pixelsPerUnit") != expected.at("pixelsPerUnit")) {
    Fail(r.name + " has pixelsPerUnit " + entry.at("pixelsPerUnit").dump());
  }
  cairo_surface_t* page = pages[r.page].get();
  if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) return;
  const int pw = cairo_image_surface_get_width(page);
  const int ph = cairo_image_surface_get_height(page);
  // Has to hold before the corners are read, as Pixel does no bounds check of its own.
  if (r.x < kPadding || r.y < kPadding || r.w <= 0 || r.h <= 0 || r.x + r.w + kPadding > pw ||
      r.y + r.h + kPadding > ph) {
    Fail(r.name + " does not lie inside its page with the padding margin");
    return;
  }
  std::vector<int> colour = expected.at("colour").get<std::vector<int>>();
  // The expected colour is taken as red, green and blue; the added 255 makes the comparison demand
  // an opaque corner too.
  colour.push_back(255);
  const int corners[4][2] = {
      {r.x, r.y}, {r.x + r.w - 1, r.y}, {r.x, r.y + r.h - 1}, {r.x + r.w - 1, r.y + r.h - 1}};
  for (const auto& c : corners) {
    if (Pixel(page, c[0], c[1]) != colour) {
      Fail(r.name + " does not show its colour at pixel " + std::to_string(c[0]) + "," +
           std::to_string(c[1]));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: atlas_check <atlas.json> <expected.json> <max page>\n");
    return 2;
  }
  const fs::path tableFile = argv[1];
  const json table = ReadJson(tableFile);
  const json expected = ReadJson(argv[2]);
  if (failures > 0) return 1;
  // Page names in the table are resolved against the folder that holds the table, not the working
  // directory.
  const std::vector<Surface> pages = LoadPages(table, tableFile.parent_path(), std::stoi(argv[3]));
  const json& sprites = table.at("sprites");
  std::vector<Rect> rects;
  for (const auto& [name, entry] : sprites.items()) {
    const json& rect = entry.at("rect");
    // Stored before the lookup, so an unexpected sprite still takes part in the spacing check
    // below.
    rects.push_back({name, entry.at("page"), rect[0], rect[1], rect[2], rect[3]});
    if (!expected.contains(name)) {
      Fail("unexpected sprite " + name);
      continue;
    }
    CheckSprite(rects.back(), expected.at(name), entry, pages);
  }
  for (const auto& [name, entry] : expected.items()) {
    if (!sprites.contains(name)) Fail("missing sprite " + name);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      if (TooClose(rects[i], rects[j]))
        Fail(rects[i].name + " overlaps or touches " + rects[j].name);
    }
  }
  return failures == 0 ? 0 : 1;
}
