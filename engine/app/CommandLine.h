#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velbrook::engine {

// The program's command line.
struct CommandLine {
  bool headless = false;
  bool validate = false;
  bool hash = false;
  bool log = false;
  bool help = false;
  bool version = false;
  std::optional<double> seconds;
  std::optional<uint64_t> frames;
  std::string scene;
  std::string script;
  std::string record;
  std::string report;
  int screenshotEvery = 0;
  std::string screenshotDir;
  std::string dataDir;
  std::string language;
  uint32_t seed = 0;
  int width = 1280;
  int height = 720;

  // Returns nothing and fills `error` when the arguments are not understood.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace velbrook::engine
