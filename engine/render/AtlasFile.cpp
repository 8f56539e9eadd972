#include "engine/render/AtlasFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>
#include <future>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"

namespace velbrook::engine {
namespace {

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
  page.bitmap = Bitmap::LoadPng(path, page.error);
  return page;
}

}  // namespace

void AtlasFile::StartDecodingPages() {
  static bool started = false;
  if (started) return;
  started = true;
  // The image library initialises itself on first use, which is not safe from two threads.
  IMG_Init(IMG_INIT_PNG);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
    if (entry.path().extension() != ".json") continue;
    auto json = ParseJson(Files::ReadAllText(entry.path().string()).value_or(""), nullptr);
    if (!json || !json->is_object() || !(*json)["pages"].is_array()) continue;
    for (const Json& page : (*json)["pages"]) {
      if (!page.is_string()) continue;
      std::string path = Folder() + "/" + page.get<std::string>();
      if (!PagesInFlight().contains(path))
        PagesInFlight().emplace(path, std::async(std::launch::async, Decode, path));
    }
  }
}

std::shared_ptr<Bitmap> AtlasFile::TakePage(const std::string& path, std::string& error) {
  auto it = PagesInFlight().find(path);
  if (it == PagesInFlight().end()) return Bitmap::LoadPng(path, error);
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
  std::string parseError;
  auto json = ParseJson(*text, &parseError);
  if (!json || !json->is_object() || !(*json)["pages"].is_array() ||
      !(*json)["sprites"].is_object()) {
    error = fmt::format("the sprite table \"{}\" is malformed {}", table, parseError);
    return nullptr;
  }
  auto atlas = std::make_shared<AtlasFile>();
  atlas->name_ = name;
  for (const Json& page : (*json)["pages"]) {
    std::string pageError;
    auto bitmap =
        page.is_string() ? TakePage(Folder() + "/" + page.get<std::string>(), pageError) : nullptr;
    if (!bitmap) {
      error = fmt::format("the atlas page {} of \"{}\" cannot be read {}", page.dump(), table,
                          pageError);
      return nullptr;
    }
    atlas->pages_.push_back(bitmap);
  }
  for (auto it = (*json)["sprites"].begin(); it != (*json)["sprites"].end(); ++it) {
    const Json& e = it.value();
    size_t page = e.value("page", 0);
    const Json& r = e["rect"];
    const Json& p = e["pivot"];
    if (page >= atlas->pages_.size() || !r.is_array() || r.size() != 4 || !p.is_array() ||
        p.size() != 2) {
      error = fmt::format("the sprite \"{}\" of \"{}\" is malformed", it.key(), table);
      return nullptr;
    }
    Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    auto sprite = Sprite::Create(atlas->pages_[page], rect, {p[0].get<float>(), p[1].get<float>()},
                                 e.value("pixelsPerUnit", 100.0f));
    sprite->SetName(it.key());
    sprite->SetAssetPath(name + "/" + it.key());
    atlas->sprites_[it.key()] = sprite;
  }
  return atlas;
}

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
