/*
 * Checks the command line, runs one BundlePacker and reports the outcome as an exit code: 0 for
 * success, 2 for wrong usage, 1 for a caught exception.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include "tools/atlas_builder/AtlasError.h"
#include "tools/bundle_packer/BundlePacker.h"

namespace {

constexpr const char* kUsage = "usage: bundle_packer --input <art folder> --output <bundle dir>\n";

}  // namespace

int main(int argc, char** argv) {
  // Five counts the program name, two flags and two values, in this fixed order.
  if (argc != 5 || std::string_view(argv[1]) != "--input" ||
      std::string_view(argv[3]) != "--output") {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    velbrook::tools::BundlePacker(argv[2], argv[4]).Run();
    return 0;
  } catch (const velbrook::tools::AtlasError& error) {
    std::fprintf(stderr, "bundle_packer: error: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bundle_packer: unexpected failure: %s\n", error.what());
  }
  return 1;
}
