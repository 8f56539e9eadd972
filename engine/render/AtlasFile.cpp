/*
 * Turns the JSON sprite tables in the generated atlases folder, and the page images they name,
 * into sprites that are looked up by name. The first table asked for starts background decoding of
 * the pages of all tables found there, so later requests mostly collect finished work. Get answers
 * from its cache or goes through Read and Parse, which take each page through TakePage and then
 * check and add the sprites. Failures come back as a null result with a message in the error
 * argument.
 */
#include "engine/render/AtlasFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>
#include <future>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace {

// Carries a decode's outcome through the future, so the thread shares no error string with the
// caller.
struct DecodedPage {
  std::shared_ptr<Bitmap> bitmap;
  std::string error;
};

// Pages being decoded, by path. Only the main thread touches the map; the threads only decode.
std::map<std::string, std::future<DecodedPage>>& PagesInFlight() {
  static std::map<std::string, std::future<DecodedPage>> pages;
  return pages;
}

DecodedPage Decode(const std::string& path) {
  DecodedPage page;
  page.bitmap = Bitmap::Load(path, page.error);
  return page;
}

// Succeeds only for a list of exactly count numbers; on failure, out may already be partly
// written.
bool ReadFloats(const Json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    auto n = JsonNumber<float>(j[i]);
    if (!n) return false;
    out[i] = *n;
  }
  return true;
}

}  // namespace

// Scans the folder once per run. A page that was not started here is still loaded by TakePage when
// it is needed.
void AtlasFile::StartDecodingPages() {
  static bool started = false;
  if (started) return;
  started = true;
  // The image library initialises itself on first use, which is not safe from two threads.
  IMG_Init(IMG_INIT_PNG);
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
    if (entry.path().extension() != ".json") continue;
    // Unreadable or malformed tables are passed over silently here; Read and Parse report them
    // once that table is asked for.
    auto json = ParseJson(Files::ReadAllText(entry.path().string()).value_or(""), nullptr);
    if (!json || !json->is_object() || !(*json)["pages"].is_array()) continue;
    for (const Json& page : (*json)["pages"]) {
      if (!page.is_string()) continue;
      // Must be spelled exactly as Read builds it, because TakePage finds the decode by this
      // string.
      std::string path = Folder() + "/" + page.get<std::string>();
      // A raw page is mapped, not decoded, when its table is read: one started here would stay
      // mapped for good if the table were never asked for.
      if (path.ends_with(".rgba")) continue;
      // A page listed by two tables is decoded once here. The thread gets its own copy of the
      // path, so it does not depend on this loop's local string.
      if (!PagesInFlight().contains(path))
        PagesInFlight().emplace(path, std::async(std::launch::async, Decode, path));
    }
  }
}

std::shared_ptr<Bitmap> AtlasFile::TakePage(const std::string& path, std::string& error) {
  auto it = PagesInFlight().find(path);
  if (it == PagesInFlight().end()) return Bitmap::Load(path, error);
  // Waits if the decode is still running. A future gives its result only once, so the entry is
  // erased and a later request for the same page loads it directly.
  DecodedPage page = it->second.get();
  PagesInFlight().erase(it);
  error = page.error;
  return page.bitmap;
}

std::string AtlasFile::Folder() {
  return Paths::GeneratedPath() + "/atlases";
}

std::shared_ptr<const AtlasFile> AtlasFile::Get(const std::string& name, std::string& error) {
  static std::map<std::string, std::shared_ptr<AtlasFile>> cache;
  std::string key = Folder() + "/" + name;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  StartDecodingPages();
  auto atlas = Read(name, error);
  // Only successes are cached, so a table that failed is read again on the next call.
  if (atlas) cache[key] = atlas;
  return atlas;
}

std::shared_ptr<AtlasFile> AtlasFile::Read(const std::string& name, std::string& error) {
  std::string table = Folder() + "/" + name + ".json";
  auto text = Files::ReadAllText(table);
  if (!text) {
    error = fmt::format("no sprite table \"{}\" (is the content built?)", table);
    return nullptr;
  }
  auto loadPage = [](const std::string& page, std::string& pageError) {
    return TakePage(Folder() + "/" + page, pageError);
  };
  return Parse(*text, name, table, loadPage, error);
}

// Checks and builds an atlas from text alone; pages come from loadPage, and file serves only the
// messages. The first fault ends the parse, and the half-built atlas is dropped.
std::shared_ptr<AtlasFile> AtlasFile::Parse(std::string_view text, const std::string& name,
                                            const std::string& file, const PageLoader& loadPage,
                                            std::string& error) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    error = fmt::format("the sprite table \"{}\" is malformed JSON: {}", file, parseError);
    return nullptr;
  }
  auto fail = [&](const std::string& why) {
    error = fmt::format("the sprite table \"{}\": {}", file, why);
    return nullptr;
  };
  if (!json->is_object()) return fail("it must be an object with \"pages\" and \"sprites\"");
  const Json* pages = json->contains("pages") ? &(*json)["pages"] : nullptr;
  const Json* sprites = json->contains("sprites") ? &(*json)["sprites"] : nullptr;
  if (!pages || !pages->is_array()) return fail("\"pages\" must be a list of page file names");
  if (!sprites || !sprites->is_object()) return fail("\"sprites\" must map names to sprites");
  auto atlas = std::make_shared<AtlasFile>();
  atlas->name_ = name;
  // Pages come before sprites, because AddSprite checks page indices and rectangles against the
  // loaded bitmaps.
  for (size_t i = 0; i < pages->size(); ++i) {
    const Json& page = (*pages)[i];
    if (!page.is_string()) return fail(fmt::format("pages[{}] must be a file name", i));
    std::string pageError;
    auto bitmap = loadPage(page.get<std::string>(), pageError);
    if (!bitmap) return fail(fmt::format("pages[{}] cannot be read: {}", i, pageError));
    atlas->pages_.push_back(bitmap);
  }
  for (auto it = sprites->begin(); it != sprites->end(); ++it) {
    std::string why = atlas->AddSprite(it.key(), it.value());
    if (!why.empty()) return fail(fmt::format("sprites.{}: {}", it.key(), why));
  }
  return atlas;
}

// Returns an empty string on success, otherwise the reason, which Parse prefixes with the sprite's
// name.
std::string AtlasFile::AddSprite(const std::string& spriteName, const Json& e) {
  if (!e.is_object()) return "a sprite must be an object with \"rect\" and \"pivot\"";
  // A missing page means page 0, which still fails if the atlas has no pages.
  std::optional<size_t> page = e.contains("page") ? JsonNumber<size_t>(e["page"]) : 0;
  if (!page || *page >= pages_.size())
    return fmt::format("page: must be a page index below {}", pages_.size());
  const Bitmap& bitmap = *pages_[*page];
  float r[4];
  // The values are compared only after ReadFloats has filled them. On a 64x64 page, [32, 0, 32,
  // 64] fits because 32 + 32 reaches the edge exactly, while [40, 0, 32, 64] ends at 72 and is
  // refused.
  if (!e.contains("rect") || !ReadFloats(e["rect"], r, 4) || r[0] < 0 || r[1] < 0 || r[2] <= 0 ||
      r[3] <= 0 || r[0] + r[2] > bitmap.width() || r[1] + r[3] > bitmap.height())
    return fmt::format("rect: must be [x, y, width, height] inside the {}x{} page", bitmap.width(),
                       bitmap.height());
  float p[2];
  if (!e.contains("pivot") || !ReadFloats(e["pivot"], p, 2)) return "pivot: must be [x, y]";
  auto pixelsPerUnit = e.contains("pixelsPerUnit") ? JsonNumber<float>(e["pixelsPerUnit"]) : 100;
  if (!pixelsPerUnit || *pixelsPerUnit <= 0) return "pixelsPerUnit: must be a positive number";
  auto sprite =
      Sprite::Create(pages_[*page], {r[0], r[1], r[2], r[3]}, {p[0], p[1]}, *pixelsPerUnit);
  sprite->SetName(spriteName);
  // Sprite "button" of atlas "ui" gets the asset path "ui/button".
  sprite->SetAssetPath(name_ + "/" + spriteName);
  sprites_[spriteName] = sprite;
  return {};
}

// Gives null for an unknown name; otherwise callers share the atlas's own sprite object.
std::shared_ptr<Sprite> AtlasFile::Find(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> AtlasFile::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [n, s] : sprites_) names.push_back(n);
  return names;
}

}  // namespace velbrook::engine
