#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velbrook::hoistling::tools {

struct ProcessResult {
  int exitCode = -1;
  // Standard output and standard error, interleaved as written.
  std::string output;
};

// Runs the program at the path `argv[0]` with exactly these arguments: no shell and no PATH
// search, so no text in an argument can ever become a command. Standard input is empty.
// Throws std::runtime_error when the program cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& argv);

// The first executable called `program` in the PATH directories.
std::optional<std::filesystem::path> FindOnPath(std::string_view program);

}  // namespace velbrook::hoistling::tools
