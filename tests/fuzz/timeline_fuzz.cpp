#include "engine/core/reflection/TypeInfo.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A timeline file: tracks, group tracks and clips of every registered kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.timeline.json");
  (void)engine::TimelineAsset::FromJson(*json, ctx);
  return 0;
}
