// Audio: the main-thread cost of keeping 64 voices up to date in one frame (target 0.1 ms).
// "x_under_budget" is 0.1 ms divided by the measured time: 1 or more meets the target.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>

#include "engine/app/EngineModules.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"

namespace {
using namespace velbrook::engine;

constexpr int kVoices = 64;
constexpr double kBudgetSeconds = 1e-4;
const char* const kGroups[] = {"SFX", "Speech", "Music", "Environment"};

// 64 sources, each playing a looping clip (half of them with a one-shot on top instead), at
// varied pitches, spread over the mixer's groups.
struct AudioScene {
  explicit AudioScene(bool openAl) : engine(Options()) {
    if (openAl) {
      std::string error;
      auto backend = OpenAlAudioBackend::Open(error);
      if (backend) AudioSystem::Get().UseBackend(std::move(backend));
    }
    Scene& scene = engine.scenes().CreateScene("Bench");
    auto clip = AudioClip::Create("loop", 44100, 1, 44100);
    for (int i = 0; i < kVoices; ++i) {
      auto& source = GameObject::Create("Voice", &scene).AddComponent<AudioSource>();
      source.outputAudioMixerGroup =
          Assets::Load<AudioMixerGroup>(std::string("audio/master#") + kGroups[i % 4]);
      source.pitch = 0.5f + 0.02f * i;
      source.loop = true;
      source.clip = clip;
      source.Play();
    }
    mixer = Assets::Load<AudioMixer>("audio/master");
    // One frame sets the clock's frame time, which the system's passes then use.
    engine.Frame(1.0 / 60);
  }
  static EngineOptions Options() {
    EngineOptions o;
    o.modules = EngineModules();
    o.headless = true;
    o.loadProject = false;
    return o;
  }
  void Frame() {
    AudioSystem& audio = *engine.GetSystem<AudioSystem>();
    audio.OnFrameStart();
    audio.OnFrameEnd();
  }

  Engine engine;
  std::shared_ptr<AudioMixer> mixer;
};

void Run(benchmark::State& state, bool openAl, bool fading) {
  Log::SetOutputEnabled(false);
  AudioScene scene(openAl);
  if (openAl && AudioSystem::Get().backendName() != "OpenAL") {
    state.SkipWithError("no OpenAL device (try ALSOFT_DRIVERS=null)");
    return;
  }
  float level = 0;
  for (auto _ : state) {
    // A fade moves every group's level each frame, so every voice's gain changes.
    if (fading) {
      level = level < -30 ? 0 : level - 0.1f;
      for (const char* group : kGroups) scene.mixer->SetFloat(std::string(group) + "Volume", level);
    }
    scene.Frame();
  }
  if (AudioSystem::Get().activeVoiceCount() != kVoices) state.SkipWithError("voices were lost");
  state.counters["voices"] = AudioSystem::Get().activeVoiceCount();
  state.counters["x_under_budget"] =
      benchmark::Counter(kBudgetSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Audio64Voices_Null(benchmark::State& state) {
  Run(state, false, false);
}
void BM_Audio64Voices_Null_Fading(benchmark::State& state) {
  Run(state, false, true);
}
void BM_Audio64Voices_OpenAL(benchmark::State& state) {
  Run(state, true, false);
}
void BM_Audio64Voices_OpenAL_Fading(benchmark::State& state) {
  Run(state, true, true);
}

BENCHMARK(BM_Audio64Voices_Null)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Audio64Voices_Null_Fading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Audio64Voices_OpenAL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Audio64Voices_OpenAL_Fading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
