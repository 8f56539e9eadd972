/*
 * Runs the audio system on a real OpenAL backend, with a driver that needs no sound card, and
 * checks that voices reach the device without disturbing their timing. The fixture opens the
 * backend and hands it to AudioSystem; where none can be opened its tests are skipped. Frames then
 * drive sources as in the headless tests, and alGetError shows whether the calls behind them were
 * accepted. The last test takes the opposite road and starts an engine in a process where no
 * device can be found.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Assets.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "tests/support/TestModules.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TestWorld;

// OpenAL Soft reads its driver list once per process. Its null driver mixes without a sound
// card, so these tests run anywhere; a developer may choose another driver.
[[maybe_unused]] const bool kNullDriver = [] {
  // The 0 leaves a value that is already set in place. This runs while globals are initialised,
  // before a test can open a device and make OpenAL read the list.
  setenv("ALSOFT_DRIVERS", "null", 0);
  return true;
}();

std::shared_ptr<AudioClip> Tone(double seconds) {
  // The sample count is cut to a whole number: 0.25 s is 5512.5 samples and becomes 5512.
  auto clip = AudioClip::Create("tone", static_cast<int>(seconds * 22050), 1, 22050);
  return clip;
}

class OpenAlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto backend = OpenAlAudioBackend::Open(error);
    if (!backend) GTEST_SKIP() << "no OpenAL device here: " << error;
    // The plain pointer is taken before the move, because AudioSystem owns the backend afterwards.
    // It is valid only as long as the system keeps that backend.
    openAl = backend.get();
    AudioSystem::Get().UseBackend(std::move(backend));
  }
  std::vector<AudioVoiceInfo> Voices(const AudioSource& source) {
    return AudioSystem::Get().Voices(&source);
  }
  int FramesUntilSilent(const AudioSource& source) {
    int frames = 0;
    // The limit keeps a source that does not end from hanging the test; the result is then 1000.
    while (source.isPlaying() && frames < 1000) {
      world.RunFrames(1);
      ++frames;
    }
    return frames;
  }

  TestWorld world;
  OpenAlAudioBackend* openAl = nullptr;
};

TEST_F(OpenAlBackendTest, SixtyFourOverlappingSoundsAllSound) {
  EXPECT_EQ(AudioSystem::Get().backendName(), "OpenAL");
  EXPECT_GE(openAl->sourceCount(), 64);
  AudioSource& source = world.CreateWith<AudioSource>("Source");
  auto clip = Tone(0.5);
  // Each shot plays at 1/64, so all of them together add up to no more than one at full volume.
  for (int i = 0; i < 64; ++i) source.PlayOneShot(clip, 1.0f / 64);
  world.RunFrames(1);
  auto voices = Voices(source);
  ASSERT_EQ(voices.size(), 64u);
  // Being listed is not enough: a voice may be tracked without being heard, so each one is asked
  // whether it is audible.
  for (const AudioVoiceInfo& v : voices) EXPECT_TRUE(v.audible);
  // Half a second is 30 frames, and one has already run.
  EXPECT_EQ(FramesUntilSilent(source), 29) << "positions still follow the game clock";
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(OpenAlBackendTest, ChangesReachTheDeviceWithoutErrors) {
  AudioSource& source = world.CreateWith<AudioSource>("Source");
  source.clip = Tone(1.0);
  source.outputAudioMixerGroup = Assets::Load<AudioMixerGroup>("audio/master#Music");
  source.loop = true;
  source.Play();
  source.PlayOneShot(Tone(0.2));
  world.RunFrames(2);
  // Pitch, mixer level, pause and position change between frames while two voices are under way,
  // so the backend has to pass on each kind of change to sounds it has already started.
  source.pitch = 0;
  world.RunFrames(2);
  source.pitch = 1.5f;
  source.outputAudioMixerGroup->audioMixer().SetFloat("MusicVolume", -12);
  source.Pause();
  world.RunFrames(2);
  source.UnPause();
  // Ten frames at pitch 1.5 move the clip by 0.25 s, from 0.9 past its end at 1.0, so the loop
  // wraps on the device too.
  source.SetTime(0.9f);
  world.RunFrames(10);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  world.RunFrames(1);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(OpenAlBackendTest, AReopenedDeviceTakesOverTheVoicesUnderWay) {
  AudioSource& source = world.CreateWith<AudioSource>("Source");
  source.clip = Tone(1.0);
  source.Play();
  world.RunFrames(30);
  openAl->RequestReopen();
  // The reopening is only requested above; a frame has to run before its outcome can be checked.
  world.RunFrames(1);
  EXPECT_TRUE(openAl->hasDevice());
  auto voices = Voices(source);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0].audible);
  // The frame used for reopening counts as play time: 30 + 1 frames are gone and 29 are left, so
  // the sound neither restarts nor stalls.
  EXPECT_EQ(FramesUntilSilent(source), 29);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

// Runs in a process of its own, so OpenAL starts with a driver list that finds no device.
TEST(AudioWithoutDeviceTest, AWindowedRunFallsBackToSilenceAndKeepsTime) {
  // The threadsafe style starts the test program anew for the child instead of only forking, so
  // OpenAL reads its driver list afresh there. The child inherits the list set below, and
  // kNullDriver does not overwrite it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* previous = getenv("ALSOFT_DRIVERS");
  bool hadDriverList = previous != nullptr;
  // The text is copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = hadDriverList ? previous : "";
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  // The child exits with 0 only if the system fell back to the null backend, logged that once, and
  // the clip still ended. The clip needs about 15 frames, so the 30 that run are ample.
  EXPECT_EXIT(
      {
        Log::StartCapture();
        EngineOptions options;
        options.headless = false;
        options.loadProject = false;
        options.modules = test::EngineTestModules();
        Engine engine(options);
        Scene& scene = engine.scenes().CreateScene("Test");
        auto& source = GameObject::Create("Source", &scene).AddComponent<AudioSource>();
        source.clip = Tone(0.25);
        source.Play();
        for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
        bool ok = AudioSystem::Get().backendName() == "null" && !source.isPlaying() &&
                  Log::Count("No audio device could be opened") == 1;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // The parent's environment is put back for the tests that follow; a variable that was not set
  // before is removed rather than left empty.
  hadDriverList ? setenv("ALSOFT_DRIVERS", saved.c_str(), 1) : unsetenv("ALSOFT_DRIVERS");
}

}  // namespace
}  // namespace velbrook::engine
