#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velbrook::tools {

// Packs every sub-folder of a bundle's art folder into one sprite atlas named after the
// sub-folder, and writes them with a manifest (bundle.json) into the bundle's folder. All atlases
// are built beside the output first, so a bad input leaves the previous bundle untouched.
class BundlePacker {
 public:
  BundlePacker(std::filesystem::path input, std::filesystem::path output);

  // Throws AtlasError naming the offending file.
  void Run() const;

 private:
  std::vector<std::filesystem::path> AtlasFolders() const;
  void Pack(const std::filesystem::path& staging) const;

  std::filesystem::path input_;
  std::filesystem::path output_;
};

}  // namespace velbrook::tools
