#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace velbrook::tools {

struct AtlasOptions {
  std::filesystem::path input;
  std::filesystem::path output;
  std::string name;
  int maxPage = 2048;
};

// Parses the command line (without the program name). Returns nothing when help was asked for;
// throws AtlasError on a bad or missing argument.
std::optional<AtlasOptions> ParseAtlasOptions(std::span<char* const> args);

const char* AtlasUsage();

}  // namespace velbrook::tools
