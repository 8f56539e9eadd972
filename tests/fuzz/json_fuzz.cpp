#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// Any text the game reads as JSON: parsing, and writing back what parsed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto json = engine::ParseJson(fuzz::AsText(data, size), &error);
  if (json) (void)json->dump();
  return 0;
}
