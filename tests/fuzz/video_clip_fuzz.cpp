#include "engine/core/reflection/TypeInfo.h"
#include "engine/video/VideoClip.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A video clip file: frames and layers of sprites over time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.video.json");
  auto clip = engine::VideoClip::FromJson(*json, ctx);
  if (clip) (void)clip->spriteNames();
  return 0;
}
