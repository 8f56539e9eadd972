/*
 * Reads and parses a file in one step, reporting either failure on the context.
 */
#include "engine/core/reflection/JsonFile.h"

#include "engine/core/files/Files.h"
#include "engine/core/reflection/TypeInfo.h"

namespace velbrook::engine {

std::optional<Json> ReadJsonFile(const std::string& file, LoadContext& ctx,
                                 std::string_view missing) {
  auto text = Files::ReadAllText(file);
  if (!text) {
    ctx.Error(missing);
    return std::nullopt;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json) ctx.Error("malformed JSON: " + error);
  // Empty after a parse failure, so one return serves both outcomes.
  return json;
}

}  // namespace velbrook::engine
