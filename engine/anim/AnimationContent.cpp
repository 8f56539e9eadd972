/*
 * Turns asset paths into content files and back, and reads those files as JSON. FileFor adds the
 * content folder and suffix; PathsWithSuffix does the reverse for each matching file below that
 * folder, so its results can be passed to FileFor again.
 */
#include "engine/anim/AnimationContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine::anim_content {

std::string FileFor(const std::string& path, const std::string& suffix) {
  return Paths::ContentPath() + "/" + path + suffix;
}

std::string NameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<Json> ReadJsonFile(const std::string& file, LoadContext& ctx) {
  auto text = Files::ReadAllText(file);
  if (!text) {
    ctx.Error(fmt::format("file \"{}\" not found", file));
    return std::nullopt;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) {
    ctx.Error(fmt::format("{}: malformed JSON: {}", file, error));
    return std::nullopt;
  }
  return json;
}

std::vector<std::string> PathsWithSuffix(const std::string& suffix) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  fs::path root = Paths::ContentPath();
  std::error_code ec;
  // Without a content folder the list is empty and no error is raised.
  if (!fs::is_directory(root, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
    std::string name = e.path().filename().string();
    // A file named just like the suffix is skipped, as no asset name would be left.
    if (!e.is_regular_file() || name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::string relative = fs::relative(e.path(), root, ec).generic_string();
    out.push_back(relative.substr(0, relative.size() - suffix.size()));
  }
  // Directory iteration has no fixed order, so sorting gives the same list on each run.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace velbrook::engine::anim_content
