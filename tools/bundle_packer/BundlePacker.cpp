/*
 * Builds a bundle in a staging folder and swaps it in once the atlases and manifest are written.
 * Run owns the staging folder, and Pack fills it with one atlas per folder from AtlasFolders. An
 * exception from Pack removes the staging folder and is rethrown before the old output is touched.
 */
#include "tools/bundle_packer/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/atlas_builder/AtlasBuilder.h"
#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace fs = std::filesystem;

BundlePacker::BundlePacker(fs::path input, fs::path output)
    : input_(std::move(input)), output_(std::move(output)) {}

std::vector<fs::path> BundlePacker::AtlasFolders() const {
  if (!fs::is_directory(input_)) throw AtlasError(input_.string() + ": is not a folder");
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(input_))
    if (entry.is_directory()) folders.push_back(entry.path());
  if (folders.empty()) throw AtlasError(input_.string() + ": holds no atlas folders");
  // Directory iteration order is unspecified, and ordered_json keeps insertion order, so sorting
  // makes the manifest repeatable.
  std::sort(folders.begin(), folders.end());
  return folders;
}

void BundlePacker::Run() const {
  // += extends the last name rather than adding a child: out/ui becomes out/ui.packing.
  fs::path staging = output_;
  staging += ".packing";
  fs::remove_all(staging);
  fs::create_directories(staging);
  try {
    Pack(staging);
  } catch (...) {
    fs::remove_all(staging);
    throw;
  }
  // A rename cannot replace a non-empty folder, so the old one goes first.
  fs::remove_all(output_);
  fs::rename(staging, output_);
}

void BundlePacker::Pack(const fs::path& staging) const {
  nlohmann::ordered_json manifest = {{"name", output_.filename().string()},
                                     {"assets", nlohmann::ordered_json::object()}};
  for (const fs::path& folder : AtlasFolders()) {
    AtlasOptions options;
    options.input = folder;
    options.output = staging;
    options.name = folder.filename().string();
    AtlasBuilder(options).Run();
    manifest["assets"][options.name] = "SpriteAtlas";
  }
  std::ofstream(staging / "bundle.json") << manifest.dump(2) << "\n";
}

}  // namespace velbrook::tools
