#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "engine/sequencer/TimelineClip.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSound.h"
#include "game/cutscenes/NewAudioTrack.h"
#include "tests/game/cutscenes/CutsceneTestKit.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// A spoken line whose sound is made in code rather than looked up for the language.
class FixedLine : public LocalizedSound {
 public:
  // Five seconds of sound in one channel, which covers the clip's 2 s offset plus its 1 s of
  // playing.
  std::shared_ptr<AudioClip> sound = AudioClip::Create("hello", 48000 * 5, 1, 48000);
  std::shared_ptr<AudioClip> GetSpeak() override { return sound; }
};

struct SpeechScene {
  AudioManager* audio = nullptr;
  AudioSource* voice = nullptr;
  PlayableDirector* director = nullptr;
  std::shared_ptr<FixedLine> line = std::make_shared<FixedLine>();

  explicit SpeechScene(test::GameTestWorld& world) {
    GameObject& manager = world.Create("AudioManager");
    // Kept inactive while it is put together, so that the manager first becomes active with its
    // voice already listed.
    manager.SetActive(false);
    audio = &manager.AddComponent<AudioManager>();
    GameObject& speaker = world.Create("Voice", &manager);
    voice = &speaker.AddComponent<AudioSource>();
    voice->playOnAwake = false;
    audio->dialogSources.push_back({voice, false});
    manager.SetActive(true);
    director = &MakeDirector(world.Create("Cutscene"), ParseTimeline(R"({ "duration": 3, "tracks": [
      { "type": "NewAudioTrack", "name": "Speech", "clips": [
        { "start": 0.5, "duration": 1, "clipIn": 2, "volume": 0.5 } ] } ] })"));
    TimelineClip& clip = *director->playableAsset()->FindTrack("Speech")->clips().front();
    // The JSON names no sound, so the line is put into the clip's template here, before a test
    // calls Play.
    clip.GetAsset<NewAudioClip>()->behaviourTemplate.localizedSound = line;
    world.RunFrames(1);
  }
};

TEST(SpeechTrackSceneTest, ALineHoldsASpeechVoiceWhileItsClipPlaysFromTheClipsLocalTime) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SpeechScene scene(world);
  scene.director->Play();
  world.RunFor(0.3);
  EXPECT_FALSE(scene.voice->isPlaying());
  world.RunFor(0.5);
  ASSERT_TRUE(scene.voice->isPlaying());
  EXPECT_EQ(scene.voice->clip, scene.line->sound);
  EXPECT_TRUE(scene.audio->dialogSources[0].isBusy);
  EXPECT_FLOAT_EQ(scene.voice->volume, 0.5f);
  // Started inside its sound: 2 s in, plus the time it has played.
  EXPECT_NEAR(scene.voice->time(), 2.3, 0.05);
  world.RunFor(1);
  EXPECT_FALSE(scene.voice->isPlaying());
  EXPECT_FALSE(scene.audio->dialogSources[0].isBusy);
}

TEST(SpeechTrackSceneTest, WithoutAFreeVoiceTheLineIsNotPlayed) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SpeechScene scene(world);
  scene.audio->dialogSources[0].isBusy = true;
  scene.director->Play();
  world.RunFor(1);
  EXPECT_FALSE(scene.voice->isPlaying());
  EXPECT_TRUE(world.Logged("No free dialog sources found"));
}

TEST(SpeechTrackSceneTest, StoppingTheCutsceneReleasesTheVoice) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SpeechScene scene(world);
  scene.director->Play();
  world.RunFor(0.8);
  ASSERT_TRUE(scene.audio->dialogSources[0].isBusy);
  scene.director->Stop();
  EXPECT_FALSE(scene.voice->isPlaying());
  EXPECT_FALSE(scene.audio->dialogSources[0].isBusy);
}

}  // namespace
}  // namespace velbrook::hoistling
