// Checks a built atlas against a table of expected sprites: every rect lies inside its page, keeps
// the padding gap to its neighbours, has the expected size, pivot and pixels-per-unit, and shows
// the sprite's colour at all four corners (which also proves the rect is not flipped).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Has to match AtlasBuilder::kPadding; a larger value here would reject correctly packed atlases.
constexpr int kPadding = 2;

struct Rect {
  std::string name;
  int page = 0;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// A raw page as the builder writes it: "RGBA", width, height, then un-premultiplied rows.
struct Page {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

// Fail only counts and prints, so one run lists many problems; main turns the count into the exit
// code.
int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "atlas check: %s\n", what.c_str());
  ++failures;
}

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  // Exceptions are switched off, so bad input gives a discarded value. A missing file reads as
  // empty text and is reported the same way.
  json value = json::parse(in, nullptr, false);
  if (value.is_discarded()) Fail(file.string() + " is not valid JSON");
  return value;
}

// Rows follow each other without gaps, four bytes per pixel. The caller must have checked that x
// and y lie inside the page.
std::vector<int> Pixel(const Page& page, int x, int y) {
  const unsigned char* p = page.pixels.data() + (size_t(y) * size_t(page.width) + size_t(x)) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Two rects clash only when they are nearer than the padding on both axes. With a at x 2 and width
// 10, b may start at x 14, since 14 < 2 + 10 + 2 is false; at x 13 they clash if their rows are
// also close.
bool TooClose(const Rect& a, const Rect& b) {
  if (a.page != b.page) return false;
  return a.x < b.x + b.w + kPadding && b.x < a.x + a.w + kPadding && a.y < b.y + b.h + kPadding &&
         b.y < a.y + a.h + kPadding;
}

// An empty page when the file is not a whole raw page.
Page ReadPage(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Page page;
  // The header takes 12 bytes: four letters and two 32-bit sides. A missing file yields no bytes
  // and ends here too.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RGBA") != 0) return page;
  auto word = [&](size_t at) {
    uint32_t v = 0;
    // Runs from the highest byte down because the number is little-endian: bytes 0, 1, 0, 0 give
    // 256. The unsigned cast stops bytes above 127 from being sign-extended.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return static_cast<int>(v);
  };
  const int width = word(4), height = word(8);
  // The size must match exactly, so both cut-off and overlong files are refused. A 2x2 page is 28
  // bytes.
  if (bytes.size() != 12 + size_t(width) * size_t(height) * 4) return page;
  page.width = width;
  page.height = height;
  page.pixels.assign(bytes.begin() + 12, bytes.end());
  return page;
}

std::vector<Page> LoadPages(const json& table, const fs::path& folder, int maxPage) {
  std::vector<Page> pages;
  for (const json& name : table.at("pages")) {
    const fs::path file = folder / name.get<std::string>();
    Page page = ReadPage(file);
    if (page.pixels.empty()) {
      Fail(file.string() + " cannot be read as a raw RGBA page");
    } else if (page.width > maxPage || page.height > maxPage) {
      Fail(file.string() + " is larger than the page limit");
    }
    // An unreadable page is stored as well, to keep the indices in line with the page numbers
    // sprites use.
    pages.push_back(std::move(page));
  }
  return pages;
}

void CheckSprite(const Rect& r, const json& expected, const json& entry,
                 const std::vector<Page>& pages) {
  // Comes first because the page lookup further down relies on a valid index. Wrong size, pivot or
  // scale do not end the check, so they can be reported together.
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
  const Page& page = pages[r.page];
  // LoadPages has already reported this page.
  if (page.pixels.empty()) return;
  const int pw = page.width;
  const int ph = page.height;
  // Besides the margin, this keeps the corner reads below within the pixel data. A sprite 60 wide
  // at x 2 just fits a page 64 wide.
  if (r.x < kPadding || r.y < kPadding || r.w <= 0 || r.h <= 0 || r.x + r.w + kPadding > pw ||
      r.y + r.h + kPadding > ph) {
    Fail(r.name + " does not lie inside its page with the padding margin");
    return;
  }
  std::vector<int> colour = expected.at("colour").get<std::vector<int>>();
  // Expected colours are listed without alpha, and the corners must be fully opaque.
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
  // Stops before a discarded value is used as a table.
  if (failures > 0) return 1;
  // Page names are resolved against the table's own folder.
  const std::vector<Page> pages = LoadPages(table, tableFile.parent_path(), std::stoi(argv[3]));
  const json& sprites = table.at("sprites");
  std::vector<Rect> rects;
  for (const auto& [name, entry] : sprites.items()) {
    const json& rect = entry.at("rect");
    // Stored before the name is looked up, so unexpected sprites still take part in the spacing
    // check.
    rects.push_back({name, entry.at("page"), rect[0], rect[1], rect[2], rect[3]});
    if (!expected.contains(name)) {
      Fail("unexpected sprite " + name);
      continue;
    }
    CheckSprite(rects.back(), expected.at(name), entry, pages);
  }
  // The loop above finds extra sprites; this one finds those the atlas lacks.
  for (const auto& [name, entry] : expected.items()) {
    if (!sprites.contains(name)) Fail("missing sprite " + name);
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a rect with itself.
    for (size_t j = i + 1; j < rects.size(); ++j) {
      if (TooClose(rects[i], rects[j]))
        Fail(rects[i].name + " overlaps or touches " + rects[j].name);
    }
  }
  return failures == 0 ? 0 : 1;
}
