#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas_builder/AtlasPacker.h"

namespace velbrook::tools {

struct AtlasSprite;

// Writes <name>_<page>.rgba for every page (raw pixels, see Bitmap::LoadRaw), then the sprite table
// <name>.json, and removes pages of an earlier, larger build of the same atlas.
class AtlasWriter {
 public:
  AtlasWriter(std::filesystem::path folder, std::string name);

  void Write(const std::vector<AtlasSprite>& sprites, const PackResult& packed) const;

 private:
  std::string PageFile(size_t page) const;
  void WritePage(const std::vector<AtlasSprite>& sprites, const PackResult& packed,
                 size_t page) const;
  void WriteTable(const std::vector<AtlasSprite>& sprites, const PackResult& packed) const;
  bool IsPageFile(const std::string& file) const;
  void RemoveStalePages(size_t pageCount) const;

  std::filesystem::path folder_;
  std::string name_;
};

}  // namespace velbrook::tools
