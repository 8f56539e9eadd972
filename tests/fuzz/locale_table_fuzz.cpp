#include <string>
#include <vector>

#include "engine/locale/LocaleTables.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A locale's string or speech table ({ "entry": "text", ... }), read as both kinds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  host.WriteScratch("locales/en/strings/Fuzz.json", fuzz::AsText(data, size));
  host.WriteScratch("locales/en/speech/Fuzz.json", fuzz::AsText(data, size));
  std::vector<std::string> errors;
  (void)engine::LocaleTables::Read(host.scratch() + "/locales/en", errors);
  return 0;
}
