#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection/Json.h"

namespace velbrook::engine {

class LoadContext;

// Reads a file as JSON with comments allowed. A file that cannot be read is reported on `ctx`
// as `missing`, one that does not parse as "malformed JSON: " and the parser's reason.
std::optional<Json> ReadJsonFile(const std::string& file, LoadContext& ctx,
                                 std::string_view missing);

}  // namespace velbrook::engine
