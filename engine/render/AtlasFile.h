#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/JsonFwd.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

// A sprite table written by the atlas builder (generated/atlases/NAME.json) with its pages.
// Tables are read once per process and shared. The first table asked for starts the decoding of
// every table's PNG pages at once, each on a thread of its own, so that the start of the program
// waits for the slowest page rather than for all of them one after the other; raw pages cost
// only a mapping and are read when their table is.
class AtlasFile {
 public:
  // Null with `error` set when the table or one of its pages cannot be read.
  static std::shared_ptr<const AtlasFile> Get(const std::string& name, std::string& error);
  static std::string Folder();

  // Reads a sprite table's text; `file` names it in errors and `loadPage` reads a page by the
  // name the table gives. Null with `error` set, naming the file and the field, when the table
  // is malformed or a page cannot be read.
  using PageLoader =
      std::function<std::shared_ptr<Bitmap>(const std::string& page, std::string& error)>;
  static std::shared_ptr<AtlasFile> Parse(std::string_view text, const std::string& name,
                                          const std::string& file, const PageLoader& loadPage,
                                          std::string& error);

  const std::string& name() const { return name_; }
  // Null when the table has no such sprite.
  std::shared_ptr<Sprite> Find(const std::string& sprite) const;
  std::vector<std::string> SpriteNames() const;

 private:
  static std::shared_ptr<AtlasFile> Read(const std::string& name, std::string& error);
  static void StartDecodingPages();
  // The page decoded in the background, or decoded now when none was started for it.
  static std::shared_ptr<Bitmap> TakePage(const std::string& path, std::string& error);
  // An error text naming what is wrong with the sprite, or empty once it is added.
  std::string AddSprite(const std::string& spriteName, const Json& entry);

  std::string name_;
  std::vector<std::shared_ptr<Bitmap>> pages_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace velbrook::engine
