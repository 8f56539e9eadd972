#include "engine/anim/AnimationClip.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// An animation clip file: curves of properties by path, and events.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.clip.json");
  (void)engine::AnimationClip::FromJson(*json, ctx);
  return 0;
}
