#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Assets.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioTrigger.h"
#include "game/audio/CollisionSFX.h"
#include "game/audio/MusicStarter.h"
#include "game/audio/SFXSoundList.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Names of the clips sounding on the manager's voices of one pool.
std::vector<std::string> Sounding(const std::vector<ManagedAudioSource>& pool) {
  std::vector<std::string> names;
  for (const ManagedAudioSource& voice : pool) {
    for (const AudioVoiceInfo& v : AudioSystem::Get().Voices(voice.audio.get()))
      names.push_back(v.clip);
  }
  return names;
}

class SoundComponentsSceneTest : public ::testing::Test {
 protected:
  AudioManager& Manager() {
    EXPECT_NE(world.LoadFixtureScene("audio/audio_manager"), nullptr);
    world.RunFrames(1);
    return *AudioManager::Instance();
  }

  Button& ButtonNamed(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<Button>();
  }

  GameTestWorld world;
};

// A scene event hands its data asset over as the argument: a spoken line to the speech pool,
// an effect list to the effect pool, and both stay loaded while the scene holds the event.
TEST_F(SoundComponentsSceneTest, SceneEventsPlayTheAssetsTheyName) {
  AudioManager& m = Manager();
  ASSERT_NE(world.LoadFixtureScene("audio/scene_sounds"), nullptr);
  world.RunFrames(1);

  ButtonNamed("Praise").Press();
  EXPECT_EQ(Sounding(m.dialogSources), std::vector<std::string>{"well_done"});
  ButtonNamed("Splash").Press();
  std::vector<std::string> effects = Sounding(m.sfxSources);
  EXPECT_NE(std::find(effects.begin(), effects.end(), "ui_click"), effects.end());
  bool splashed = std::find(effects.begin(), effects.end(), "splash") != effects.end() ||
                  std::find(effects.begin(), effects.end(), "splash_small") != effects.end();
  EXPECT_TRUE(splashed);
}

// A bad argument is reported where it is and leaves the listener without one; pressing then
// plays nothing and breaks nothing.
TEST_F(SoundComponentsSceneTest, AMissingOrWrongAssetArgumentIsReportedAndPlaysNothing) {
  AudioManager& m = Manager();
  world.LoadFixtureScene("audio/scene_sounds_bad");
  EXPECT_TRUE(world.Logged("scene_sounds_bad.scene.json: /Praise: Button.onClick[0]: asset file"));
  EXPECT_TRUE(world.Logged("speech/no_such_line.json\" not found"));
  EXPECT_TRUE(world.Logged("bath_splash.json: SFXSoundList is not a LocalizedSoundBase"));
  ButtonNamed("Praise").Press();
  world.RunFrames(1);
  EXPECT_TRUE(Sounding(m.dialogSources).empty());
}

struct TriggerCase {
  const char* name;
  const char* tag;
  bool onlyOnce;
  float interval;
  std::vector<double> enterTimes;  // seconds after the start at which the mouse comes in
  int plays;
};

// Only the target tag sets it off, at most once per interval, and a one-time trigger switches
// itself and its collider off for good.
TEST_F(SoundComponentsSceneTest, AnAudioTriggerPlaysForItsTagAtMostOncePerInterval) {
  const std::vector<TriggerCase> cases = {
      {"its tag, every time", "Mouse", false, 0, {0.1, 0.2, 0.3}, 3},
      {"another tag", "Crate", false, 0, {0.1, 0.2}, 0},
      {"within the interval", "Mouse", false, 0.5, {0.1, 0.3, 0.7}, 2},
      {"only once", "Mouse", true, 0, {0.1, 0.5, 0.9}, 1},
  };
  Manager();
  // Past the first interval of the run, which counts from a last trigger at time 0.
  world.RunFor(1);
  auto list = std::make_shared<SFXSoundList>();
  list->sfxClips.push_back({1, AudioClip::Create("splash", 441, 1, 44100)});
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& area = world.Create("Bath");
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(true);
    auto& trigger = area.AddComponent<AudioTrigger>();
    trigger.sfxList = list;
    trigger.targetTag = "Mouse";
    trigger.onlyTriggerOnce = c.onlyOnce;
    trigger.triggerInteval = c.interval;
    GameObject& visitor = world.Create("Visitor");
    visitor.SetTag(c.tag);
    auto& body = visitor.AddComponent<BoxCollider2D>();
    int plays = 0;
    int token = AudioSystem::Get().voiceStarted.AddListener([&](AudioSource*, AudioClip* clip) {
      if (clip && clip->name() == "splash") ++plays;
    });
    double start = Time::time();
    for (double at : c.enterTimes) {
      world.RunFor(start + at - Time::time());
      if (trigger.enabled()) trigger.OnTriggerEnter(body);
    }
    AudioSystem::Get().voiceStarted.RemoveListener(token);
    EXPECT_EQ(plays, c.plays);
    EXPECT_EQ(box.enabled(), !c.onlyOnce);
    Destroy(&area);
    Destroy(&visitor);
    world.RunFrames(1);
  }
}

// Music asked for before the audio manager is there starts once the manager comes in; asked
// for again while it plays, it goes on unbroken.
TEST_F(SoundComponentsSceneTest, MusicWaitsForTheManagerAndIsNotRestarted) {
  auto clip = AudioClip::Create("music_loop_level", 44100 * 4, 1, 44100);
  auto& first = world.CreateWith<MusicStarter>("Music");
  first.musicClip = clip;
  world.RunFrames(5);
  AudioManager& m = Manager();
  world.RunFrames(2);
  ASSERT_TRUE(m.musicPlayer->isPlaying());
  EXPECT_EQ(m.musicPlayer->clip, clip);

  int starts = 0;
  int token =
      AudioSystem::Get().voiceStarted.AddListener([&](AudioSource*, AudioClip*) { ++starts; });
  auto& second = world.CreateWith<MusicStarter>("More music");
  second.musicClip = clip;
  world.RunFor(1.5);
  AudioSystem::Get().voiceStarted.RemoveListener(token);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(m.musicPlayer->isPlaying());
}

// Two hard hits 0.3 s apart sound once when 0.5 s must pass between sounds; a soft touch
// makes no sound at all; a hit after the pause sounds again.
TEST_F(SoundComponentsSceneTest, CollisionSoundsKeepTheirPauseAndNeedAHardEnoughHit) {
  Manager();
  GameObject& crate = world.Create("Crate");
  auto& sfx = crate.AddComponent<CollisionSFX>();
  sfx.sfxListToPlay = Assets::Load<SFXSoundList>("audio/crate_land_light");
  ASSERT_TRUE(sfx.sfxListToPlay);
  sfx.delayBetweenSFX = 0.5f;
  sfx.reqForce = 1;
  int played = 0;
  int token =
      AudioSystem::Get().voiceStarted.AddListener([&](AudioSource*, AudioClip*) { ++played; });
  world.RunFor(1);
  auto hit = [&](float speed) {
    Contact2D contact;
    contact.relativeVelocity = {0, -speed};
    sfx.OnContactEnter(contact);
    world.RunFrames(1);
    return played;
  };
  EXPECT_EQ(hit(0.5f), 0);
  EXPECT_EQ(hit(3), 1);
  world.RunFor(0.3);
  EXPECT_EQ(hit(3), 1);
  world.RunFor(0.3);
  EXPECT_EQ(hit(3), 2);
  AudioSystem::Get().voiceStarted.RemoveListener(token);
}

}  // namespace
}  // namespace velbrook::hoistling
