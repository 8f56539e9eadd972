#include "engine/anim/AnimatorController.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// An animator controller file: layers, states, parameters (its clips come from the content).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.controller.json");
  (void)engine::AnimatorController::FromJson(*json, ctx);
  return 0;
}
