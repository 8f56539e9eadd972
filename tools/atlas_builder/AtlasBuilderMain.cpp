/*
 * Command-line entry point that parses the arguments, runs the builder and turns the outcome into
 * an exit code: 0 for success or help, 1 for a failed build, 2 for bad arguments.
 */
#include <cstdio>
#include <exception>
#include <optional>
#include <span>

#include "tools/atlas_builder/AtlasBuilder.h"
#include "tools/atlas_builder/AtlasError.h"
#include "tools/atlas_builder/AtlasOptions.h"

namespace {

using velbrook::tools::AtlasError;
using velbrook::tools::AtlasOptions;

std::optional<AtlasOptions> Parse(int argc, char** argv, bool& failed) {
  try {
    return velbrook::tools::ParseAtlasOptions(std::span<char* const>(argv + 1, argc - 1));
  } catch (const AtlasError& error) {
    std::fprintf(stderr, "atlas_builder: error: %s\n%s", error.what(),
                 velbrook::tools::AtlasUsage());
    // An empty result also stands for a help request, so this flag is what separates exit code 2
    // from 0.
    failed = true;
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool failed = false;
  const std::optional<AtlasOptions> options = Parse(argc, argv, failed);
  if (failed) return 2;
  if (!options) {
    // Requested help goes to stdout; usage printed after an argument error goes to stderr.
    std::fputs(velbrook::tools::AtlasUsage(), stdout);
    return 0;
  }
  try {
    velbrook::tools::AtlasBuilder(*options).Run();
    return 0;
  } catch (const AtlasError& error) {
    std::fprintf(stderr, "atlas_builder: error: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "atlas_builder: unexpected failure: %s\n", error.what());
  }
  return 1;
}
