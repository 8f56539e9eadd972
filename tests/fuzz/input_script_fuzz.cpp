#include "engine/app/InputScript.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A --script file: loaded, every frame's events read, saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& host = fuzz::FuzzHost::Get();
  std::string file = host.WriteScratch("script.json", fuzz::AsText(data, size));
  std::string error;
  auto script = engine::InputScript::Load(file, error);
  if (!script) return 0;
  (void)script->EventsAt(script->lastFrame());
  std::string copy = host.scratch() + "/copy.json";
  if (script->Save(copy)) (void)engine::InputScript::Load(copy, error);
  return 0;
}
