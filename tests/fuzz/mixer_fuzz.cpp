/*
 * Parses each input as JSON and, when that succeeds, builds an audio mixer from it and drops the
 * result.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/reflection/TypeInfo.h"
#include "tests/fuzz/FuzzHost.h"

using namespace velbrook;

// A mixer file: groups and exposed decibel parameters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzHost::Get();
  auto json = fuzz::ParseInput(data, size);
  if (!json) return 0;
  engine::LoadContext ctx("fuzz.mixer.json");
  (void)engine::AudioMixer::FromJson(*json, ctx);
  return 0;
}
