/*
 * Turns command-line arguments into an AtlasOptions value. ParseAtlasOptions walks flag and value
 * pairs, checks the page size as it meets it, and checks required options once the loop has ended.
 * Any problem surfaces as an AtlasError, while an empty result is reserved for help.
 */
#include "tools/atlas_builder/AtlasOptions.h"

#include <charconv>
#include <string_view>

#include "tools/atlas_builder/AtlasError.h"

namespace velbrook::tools {

namespace {

constexpr int kSmallestPage = 16;
constexpr int kLargestPage = 16384;

int ParsePageSize(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what rejects
  // "2048px"; a number too large for int sets the error code instead.
  if (error != std::errc() || end != text.data() + text.size() || value < kSmallestPage ||
      value > kLargestPage) {
    throw AtlasError("--max-page needs a whole number from " + std::to_string(kSmallestPage) +
                     " to " + std::to_string(kLargestPage) + ", got '" + std::string(text) + "'");
  }
  return value;
}

// The atlas name becomes part of file names, so it is kept to a safe character set.
bool IsSafeName(std::string_view name) {
  // This also catches a missing --name, because the name then stays empty.
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

const char* AtlasUsage() {
  return "usage: atlas_builder --input <art folder> --output <dir> --name <atlas> "
         "[--max-page 2048]\n";
}

std::optional<AtlasOptions> ParseAtlasOptions(std::span<char* const> args) {
  AtlasOptions options;
  bool hasInput = false;
  bool hasOutput = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    // Help takes effect when the loop reaches it, so an earlier bad argument throws first, and
    // "--input --help" takes "--help" as the folder.
    if (flag == "--help" || flag == "-h") return std::nullopt;
    if (i + 1 >= args.size()) throw AtlasError("missing value after '" + std::string(flag) + "'");
    // Moving the index here makes each pass consume two arguments. When a flag is repeated, its
    // last value wins.
    const std::string_view value = args[++i];
    if (flag == "--input") {
      options.input = value;
      hasInput = true;
    } else if (flag == "--output") {
      options.output = value;
      hasOutput = true;
    } else if (flag == "--name") {
      options.name = value;
    } else if (flag == "--max-page") {
      options.maxPage = ParsePageSize(value);
    } else {
      throw AtlasError("unknown argument '" + std::string(flag) + "'");
    }
  }
  if (!hasInput) throw AtlasError("--input is required");
  if (!hasOutput) throw AtlasError("--output is required");
  if (!IsSafeName(options.name)) {
    throw AtlasError("--name is required and may hold only letters, digits, '_' and '-'");
  }
  return options;
}

}  // namespace velbrook::tools
