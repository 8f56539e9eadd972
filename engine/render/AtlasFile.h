#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace velbrook::engine {

// A sprite table written by the atlas builder (generated/atlases/NAME.json) with its pages.
// Tables are read once per process and shared. The first table asked for starts the decoding of
// every table's pages at once, each on a thread of its own, so that the start of the program
// waits for the slowest page rather than for all of them one after the other.
class AtlasFile {
 public:
  // Null with `error` set when the table or one of its pages cannot be read.
  static std::shared_ptr<const AtlasFile> Get(const std::string& name, std::string& error);
  static std::string Folder();

  const std::string& name() const { return name_; }
  // Null when the table has no such sprite.
  std::shared_ptr<Sprite> Find(const std::string& sprite) const;
  std::vector<std::string> SpriteNames() const;

 private:
  static std::shared_ptr<AtlasFile> Read(const std::string& name, std::string& error);
  static void StartDecodingPages();
  // The page decoded in the background, or decoded now when none was started for it.
  static std::shared_ptr<Bitmap> TakePage(const std::string& path, std::string& error);

  std::string name_;
  std::vector<std::shared_ptr<Bitmap>> pages_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace velbrook::engine
