#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
class LoadContext;
}

// Where clip and controller files live and how they are read.
namespace velbrook::engine::anim_content {

// content/PATH + suffix.
std::string FileFor(const std::string& path, const std::string& suffix);
// The last part of a path: "animation/mouse_jump" gives "mouse_jump".
std::string NameOf(const std::string& path);
// Reports a missing or malformed file through the context.
std::optional<Json> ReadJsonFile(const std::string& file, LoadContext& ctx);
// Asset paths ("animation/NAME") of every content file with the suffix, in name order.
std::vector<std::string> PathsWithSuffix(const std::string& suffix);

}  // namespace velbrook::engine::anim_content
