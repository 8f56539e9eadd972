/*
 * Tests the audio manager inside a test world whose time moves when a test steps it. The fixture
 * builds a manager in code with voice pools small enough to fill on purpose; one test loads it
 * from a scene instead, and one reads only the sound table. Tests play clips of known length, then
 * check the returned seconds, the clips on the voices, the log and the mixer's decibels. Calls
 * made in a row without stepping the world find the earlier clips still playing, which is how the
 * pools are filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/audio/SFXSounds.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A volume of 0 has no finite decibel value, since 20 * log10(0) is minus infinity; silent
// parameters are compared with this.
constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();

// The length is given in frames at 44100 a second on one channel, so 3 seconds become 132300
// frames; a fraction of a frame is cut off.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  return AudioClip::Create(name, static_cast<int>(seconds * 44100), 1, 44100);
}

// The entries all carry the same number, 1, so they differ only by their clip. An empty vector
// gives a list with nothing to pick.
std::shared_ptr<SFXSoundList> List(const std::string& name,
                                   std::vector<std::shared_ptr<AudioClip>> clips) {
  auto list = std::make_shared<SFXSoundList>();
  list->SetName(name);
  for (auto& clip : clips) list->sfxClips.push_back({1, clip});
  return list;
}

// A spoken line that always answers with the same clip.
class FixedSpeak : public LocalizedSoundBase {
 public:
  // The clip may be null, which makes a line that has nothing to say.
  FixedSpeak(const std::string& name, std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {
    SetName(name);
  }
  std::shared_ptr<AudioClip> GetSpeak() override { return clip_; }
  std::shared_ptr<AudioClip> GetReferenceSpeak() override { return clip_; }

 private:
  std::shared_ptr<AudioClip> clip_;
};

// The clips playing on a voice, by name.
std::vector<std::string> Playing(const AudioSource& source) {
  std::vector<std::string> names;
  for (const AudioVoiceInfo& v : AudioSystem::Get().Voices(&source)) names.push_back(v.clip);
  return names;
}

// A parameter that can't be read fails the test under its own name; the 0 returned then is not
// mistaken for a real 0 dB.
float Decibels(const AudioManager& manager, const char* parameter) {
  float db = 0;
  EXPECT_TRUE(manager.masterMixer->GetFloat(parameter, db)) << parameter;
  return db;
}

class AudioManagerSceneTest : public ::testing::Test {
 protected:
  // A manager built in code with small pools, the project's mixer and sound table.
  AudioManager& Manager(int effects, int speech) {
    GameObject& root = world.Create("AudioManager");
    AudioManager& m = root.AddComponent<AudioManager>();
    m.masterMixer = Assets::Load<AudioMixer>("audio/master");
    m.sfxGroup = AudioMixer::SharedGroup(m.masterMixer, "SFX");
    m.speechGroup = AudioMixer::SharedGroup(m.masterMixer, "Speech");
    m.sfxSounds = Assets::Load<SFXSounds>("audio/sfx_sounds");
    m.musicPlayer = &Voice(root, "Music");
    // Voices start out not busy, and their order in the pool matters: the tests expect the first
    // free one to be taken.
    for (int i = 0; i < effects; ++i) m.sfxSources.push_back({&Voice(root, "SFX"), false});
    for (int i = 0; i < speech; ++i) m.dialogSources.push_back({&Voice(root, "Speech"), false});
    // The frame lets the manager start up before the log is cleared, so a test that checks the log
    // sees only what its own calls wrote.
    world.RunFrames(1);
    Log::ClearCaptured();
    return m;
  }

  // Gives the voice a child object of its own under the manager's root. With playOnAwake off it
  // stays silent until something plays on it.
  AudioSource& Voice(GameObject& root, const std::string& name) {
    AudioSource& source = world.Create(name, &root).AddComponent<AudioSource>();
    source.playOnAwake = false;
    return source;
  }

  GameTestWorld world;
};

// Two 3 second clips fill both voices, so the third call returns 0 and logs nothing. The list
// still makes its pick: with two clips and no repeats, the index has to move to the other one.
TEST_F(AudioManagerSceneTest, WithEveryEffectVoicePlayingNothingPlaysButTheListStillPicks) {
  AudioManager& m = Manager(2, 1);
  auto list = List("crate_land", {Clip("a", 3), Clip("b", 3)});
  list->dontRepeat = true;

  EXPECT_FLOAT_EQ(m.PlaySFX(list.get()), 3);
  EXPECT_FLOAT_EQ(m.PlaySFX(list.get()), 3);
  int picked = list->weighted_SFX->prevIndex;
  Log::ClearCaptured();

  EXPECT_EQ(m.PlaySFX(list.get()), 0);
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_NE(list->weighted_SFX->prevIndex, picked);

  // 3.1 seconds outlast both 3 second clips, so the voices are free again.
  world.RunFor(3.1);
  EXPECT_FLOAT_EQ(m.PlaySFX(list.get()), 3);
}

// The busy flag alone reserves a voice: the first one is silent, yet the effect goes to the
// second, routed to the effects group.
TEST_F(AudioManagerSceneTest, ABusyEffectVoiceIsPassedOver) {
  AudioManager& m = Manager(2, 1);
  m.sfxSources[0].isBusy = true;

  EXPECT_FLOAT_EQ(m.PlaySFX(List("thump", {Clip("thump", 1)}).get()), 1);
  EXPECT_TRUE(Playing(*m.sfxSources[0].audio).empty());
  EXPECT_EQ(Playing(*m.sfxSources[1].audio), std::vector<std::string>{"thump"});
  EXPECT_EQ(m.sfxSources[1].audio->outputAudioMixerGroup, m.sfxGroup);
}

// The first line takes the only speech voice. The second gets 0 and two warnings, one about the
// pool and then one naming the line, and the record of who speaks on the voice stays with the
// first.
TEST_F(AudioManagerSceneTest, WithTheSpeechPoolFullBothWarningsComeInOrder) {
  AudioManager& m = Manager(2, 1);
  FixedSpeak first("first_line", Clip("first", 2));
  FixedSpeak second("second_line", Clip("second", 2));

  EXPECT_FLOAT_EQ(m.PlaySpeak(&first), 2);
  EXPECT_EQ(m.dialogSpeakDictionary[m.dialogSources[0].audio.get()].get(), &first);
  EXPECT_EQ(m.PlaySpeak(&second), 0);

  // The whole log is compared, so an extra line or a changed order fails too.
  std::vector<std::string> lines = world.LogLines();
  std::vector<std::string> expected = {
      "No free dialog sources found, consider adding more sources than 1",
      "No free sources, won't play second_line"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(m.dialogSpeakDictionary[m.dialogSources[0].audio.get()].get(), &first);
}

// The seconds are the clip length over the size of both pitches multiplied: 3 / 2 = 1.5, 3 / |-2|
// = 1.5 and 3 / (0.5 * 3) = 2. A pitch of 0 gives 0 instead of a division by zero.
TEST_F(AudioManagerSceneTest, TheResultIsTheClipLengthOverThePitch) {
  struct Case {
    const char* name;
    float listPitch;
    float pitch;
    float seconds;
  };
  const std::vector<Case> cases = {
      {"pitch range [2, 2]", 2, 1, 1.5f},
      {"pitch 0", 1, 0, 0},
      {"negative pitch counts by its size", 1, -2, 1.5f},
      {"both pitches multiply", 0.5f, 3, 2},
  };
  // One voice per case: no time passes between the cases, so case i finds the earlier voices taken
  // and lands on voice i.
  AudioManager& m = Manager(static_cast<int>(cases.size()), 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    auto list = List("three_seconds", {Clip("long", 3)});
    // Equal ends leave a range only one value to give, which makes the pitch predictable.
    list->minPitch = list->maxPitch = c.listPitch;
    EXPECT_FLOAT_EQ(m.PlaySFX(list.get(), 1, c.pitch), c.seconds);
    EXPECT_FLOAT_EQ(m.sfxSources[i].audio->pitch, c.listPitch * c.pitch);
  }
}

TEST_F(AudioManagerSceneTest, SpeechUsesTheGivenPitchAndTheLinesVolume) {
  AudioManager& m = Manager(1, 1);
  FixedSpeak line("line", Clip("line", 3));
  line.volume = 0.5f;

  // 3 seconds at pitch 2 last 1.5 seconds.
  EXPECT_FLOAT_EQ(m.PlaySpeak(&line, 0.8f, 2), 1.5f);
  AudioSource& voice = *m.dialogSources[0].audio;
  EXPECT_FLOAT_EQ(voice.pitch, 2);
  EXPECT_EQ(voice.outputAudioMixerGroup, m.speechGroup);
  EXPECT_EQ(m.PlaySpeak(&line, 1, 0), 0);  // the pool is full; nothing plays at all
}

// A null sound and a sound without a clip get different messages, for effects and for speech. All
// four calls return 0 and leave the voices empty.
TEST_F(AudioManagerSceneTest, NothingToPlayIsReportedAndTakesNoTime) {
  AudioManager& m = Manager(1, 1);
  auto empty = List("empty_list", {});
  FixedSpeak silent("silent_line", nullptr);

  EXPECT_EQ(m.PlaySFX(nullptr), 0);
  EXPECT_TRUE(world.Logged("sFXSound is null, so can't play SFX."));
  EXPECT_EQ(m.PlaySFX(empty.get()), 0);
  EXPECT_TRUE(world.Logged("No audioclip in empty_list, so can't play the speak."));
  EXPECT_EQ(m.PlaySpeak(nullptr), 0);
  EXPECT_TRUE(world.Logged("localizedSound is null, so can't play speak."));
  EXPECT_EQ(m.PlaySpeak(&silent), 0);
  EXPECT_TRUE(world.Logged("No audioclip in silent_line, so can't play the speak."));
  EXPECT_TRUE(Playing(*m.sfxSources[0].audio).empty());
  EXPECT_TRUE(Playing(*m.dialogSources[0].audio).empty());
}

// Every button clicks through the manager's own click list, without a word in the scene; once
// the manager is gone a press is silent and harmless.
TEST_F(AudioManagerSceneTest, AnyButtonPressClicksUntilTheManagerIsGone) {
  AudioManager& m = Manager(1, 1);
  Button& button = world.Create("Play").AddComponent<Button>();
  world.RunFrames(1);

  button.Press();
  EXPECT_EQ(Playing(*m.sfxSources[0].audio), std::vector<std::string>{"ui_click"});

  world.RunFor(0.2);
  // The frame after this carries out the destruction, so the second press finds no manager.
  Destroy(&m.gameObject());
  world.RunFrames(1);
  button.Press();
  world.RunFrames(1);
}

// Stopping a line silences the voice recorded for it and clears that record, while the other voice
// and its record are left as they were.
TEST_F(AudioManagerSceneTest, StopSpeakStopsOnlyThatLineAndForgetsIt) {
  AudioManager& m = Manager(1, 2);
  FixedSpeak first("first", Clip("first", 5));
  FixedSpeak second("second", Clip("second", 5));
  m.PlaySpeak(&first);
  m.PlaySpeak(&second);
  AudioSource& v0 = *m.dialogSources[0].audio;
  AudioSource& v1 = *m.dialogSources[1].audio;

  m.StopSpeak(&first);
  EXPECT_FALSE(v0.isPlaying());
  EXPECT_TRUE(v1.isPlaying());
  EXPECT_EQ(m.dialogSpeakDictionary[&v0], nullptr);
  EXPECT_EQ(m.dialogSpeakDictionary[&v1].get(), &second);

  // Null matches no line; it is not a way to stop them all.
  m.StopSpeak(nullptr);
  EXPECT_TRUE(v1.isPlaying());
}

TEST_F(AudioManagerSceneTest, StopAllSpeaksAlsoStopsVoicesHeldByCallers) {
  AudioManager& m = Manager(1, 2);
  ManagedAudioSource* held = m.GetSpeechAudioSource();
  ASSERT_NE(held, nullptr);
  // Asking for a voice does not reserve it; the caller sets the flag. The line played below
  // therefore goes to the second voice.
  held->isBusy = true;
  held->audio->clip = Clip("cutscene_line", 5);
  held->audio->Play();
  FixedSpeak line("line", Clip("line", 5));

  m.PlaySpeak(&line);
  EXPECT_EQ(m.dialogSpeakDictionary[m.dialogSources[1].audio.get()].get(), &line);
  // The held voice was started without PlaySpeak, and it is stopped all the same.
  m.StopAllSpeaks();
  EXPECT_FALSE(m.dialogSources[0].audio->isPlaying());
  EXPECT_FALSE(m.dialogSources[1].audio->isPlaying());
  // The records stay.
  EXPECT_EQ(m.dialogSpeakDictionary[m.dialogSources[1].audio.get()].get(), &line);
  // Held voices are not handed out again, even when silent.
  EXPECT_EQ(m.GetSpeechAudioSource(), &m.dialogSources[1]);
}

// The second clip finds the only voice still playing and is dropped. Unlike speech with a full
// pool, this leaves no line in the log.
TEST_F(AudioManagerSceneTest, APlainOneShotTakesTheGivenGroupAndNeedsAFreeVoice) {
  AudioManager& m = Manager(1, 1);
  auto music = AudioMixer::SharedGroup(m.masterMixer, "Music");

  m.PlayOneShot(Clip("language_da", 2), 1, music, 1);
  EXPECT_EQ(Playing(*m.sfxSources[0].audio), std::vector<std::string>{"language_da"});
  EXPECT_EQ(m.sfxSources[0].audio->outputAudioMixerGroup, music);

  m.PlayOneShot(Clip("language_en", 2), 1, music, 1);
  EXPECT_EQ(Playing(*m.sfxSources[0].audio), std::vector<std::string>{"language_da"});
  EXPECT_TRUE(Log::Captured().empty());
}

// Half volume is 20 * log10(0.5) = -6.0206 dB. While muted the volume reads as 0, but the stored
// 0.5 is kept, and unmuting returns it and puts it back on the mixer.
TEST_F(AudioManagerSceneTest, MutingEffectsSilencesThreeParametersAndUnmutingRestoresTheStoredOne) {
  AudioManager& m = Manager(2, 1);

  EXPECT_FLOAT_EQ(m.SetAllSFXVolume(0.5f, false), 0.5f);
  for (const char* p : {"SFXVolume", "SpeechVolume", "EnvironmentVolume"}) {
    EXPECT_NEAR(Decibels(m, p), -6.0206f, 1e-3) << p;
  }
  EXPECT_FLOAT_EQ(m.MuteSFX(true), 0);
  EXPECT_TRUE(m.IsMutedSFX());
  EXPECT_EQ(Decibels(m, "SpeechVolume"), kMinusInfinity);
  EXPECT_FLOAT_EQ(m.GetSFXVolume(), 0);
  EXPECT_FLOAT_EQ(m.MuteSFX(false), 0.5f);
  EXPECT_NEAR(Decibels(m, "SFXVolume"), -6.0206f, 1e-3);
}

// Setting 0 also sets the mute flag. Unmuting clears the flag and goes back to the stored volume,
// which is itself 0, so the mixer stays at minus infinity.
TEST_F(AudioManagerSceneTest, EffectsVolumeZeroMutesPlaysTheClickAndUnmutingStaysSilent) {
  AudioManager& m = Manager(2, 1);

  EXPECT_EQ(m.SetAllSFXVolume(0, false), 0);
  EXPECT_TRUE(m.IsMutedSFX());
  for (const char* p : {"SFXVolume", "SpeechVolume", "EnvironmentVolume"}) {
    EXPECT_EQ(Decibels(m, p), kMinusInfinity) << p;
  }
  // The click is started on a voice even though the effects are now silent.
  EXPECT_EQ(Playing(*m.sfxSources[0].audio), std::vector<std::string>{"ui_click"});

  EXPECT_EQ(m.MuteSFX(false), 0);
  EXPECT_FALSE(m.IsMutedSFX());
  EXPECT_EQ(Decibels(m, "SFXVolume"), kMinusInfinity);
  EXPECT_LE(m.sfxGroup->effectiveGain(), 0);
}

// A quarter is 20 * log10(0.25) = -12.0412 dB. The effects parameter stays at 0 dB and no effect
// voice is used; muting and unmuting keep the stored 0.25.
TEST_F(AudioManagerSceneTest, MusicVolumeSetsOnlyItsParameterWithoutAClick) {
  AudioManager& m = Manager(2, 1);

  EXPECT_FLOAT_EQ(m.SetGlobalMusicVolume(0.25f, false), 0.25f);
  EXPECT_NEAR(Decibels(m, "MusicVolume"), -12.0412f, 1e-3);
  EXPECT_EQ(Decibels(m, "SFXVolume"), 0);
  EXPECT_TRUE(Playing(*m.sfxSources[0].audio).empty());
  EXPECT_EQ(m.MuteMusic(true), 0);
  EXPECT_EQ(Decibels(m, "MusicVolume"), kMinusInfinity);
  EXPECT_FLOAT_EQ(m.GetMusicVolume(), 0);
  EXPECT_FLOAT_EQ(m.MuteMusic(false), 0.25f);
}

// The volume climbs evenly to the requested 0.8, so it is near 0.4 after 0.5 seconds; the
// tolerance allows for whole frames. At 1.1 seconds the fade is over and the value is exact.
TEST_F(AudioManagerSceneTest, MusicFadesInOverOneSecond) {
  AudioManager& m = Manager(1, 1);
  auto tune = Clip("tune", 30);
  AudioSource& music = *m.musicPlayer;

  m.PlayMusic(tune, false, 0.8f);
  EXPECT_TRUE(music.isPlaying());
  world.RunFor(0.5);
  EXPECT_NEAR(music.volume, 0.4f, 0.03f);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(music.volume, 0.8f);
  EXPECT_EQ(music.clip, tune);
}

// The change takes two fades of a second each. At 0.5 seconds the old tune is still there at half
// volume, at 1.1 the clip has changed, and 1.1 seconds later the new one is at full volume.
TEST_F(AudioManagerSceneTest, ANewTuneWaitsForTheOldOneToFadeOut) {
  AudioManager& m = Manager(1, 1);
  auto menu = Clip("menu", 30);
  auto level = Clip("level", 30);
  AudioSource& music = *m.musicPlayer;
  m.PlayMusic(menu);
  world.RunFor(1.1);

  m.PlayMusic(level);
  world.RunFor(0.5);
  EXPECT_EQ(music.clip, menu);
  EXPECT_NEAR(music.volume, 0.5f, 0.03f);
  world.RunFor(0.6);
  EXPECT_EQ(music.clip, level);
  world.RunFor(1.1);
  EXPECT_FLOAT_EQ(music.volume, 1);

  // The same tune again is left alone unless forced.
  m.PlayMusic(level);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(music.volume, 1);
  // Forcing sends the tune that is already playing through a fade again, so half a second later it
  // is near 0.5.
  m.PlayMusic(level, true);
  world.RunFor(0.5);
  EXPECT_NEAR(music.volume, 0.5f, 0.03f);
}

// The tune is still the current clip while it fades out, so asking for it again changes nothing
// and the stop runs on. After 0.5 + 0.6 = 1.1 seconds it is silent and stopped.
TEST_F(AudioManagerSceneTest, PlayingTheFadingTuneAgainDoesNotStopTheStop) {
  AudioManager& m = Manager(1, 1);
  auto tune = Clip("tune", 30);
  AudioSource& music = *m.musicPlayer;
  m.PlayMusic(tune);
  world.RunFor(1.1);

  m.StopMusic();
  world.RunFor(0.5);
  EXPECT_NEAR(music.volume, 0.5f, 0.03f);
  m.PlayMusic(tune);
  world.RunFor(0.6);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume, 0);

  m.StopMusic();  // nothing playing: nothing to do
  EXPECT_FALSE(music.isPlaying());
}

// Checks the manager as set up in the fixture scene: 12 effect voices, 4 speech voices and a
// record for each speech voice from the start.
TEST_F(AudioManagerSceneTest, ThePrefabPlaysTheProjectsClicksAndPrimersAndOutlivesItsScene) {
  Scene* scene = world.LoadFixtureScene("audio/audio_manager");
  ASSERT_NE(scene, nullptr);
  world.RunFrames(1);
  AudioManager* m = AudioManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->sfxSources.size(), 12u);
  EXPECT_EQ(m->dialogSources.size(), 4u);
  EXPECT_EQ(m->dialogSpeakDictionary.size(), 4u);
  ASSERT_TRUE(m->musicPlayer);

  m->PlaySFXUIClick();
  m->PlaySFXUISelect();
  EXPECT_EQ(Playing(*m->sfxSources[0].audio), std::vector<std::string>{"ui_click"});
  EXPECT_EQ(Playing(*m->sfxSources[1].audio), std::vector<std::string>{"ui_select"});
  EXPECT_EQ(m->sfxSources[0].audio->outputAudioMixerGroup, m->sfxGroup);

  auto primer = Resources::Load<LocalizedSoundBase>("EP1_Primer");
  ASSERT_NE(primer, nullptr);
  EXPECT_GT(m->PlaySpeak(primer.get()), 0.5f);
  EXPECT_EQ(Playing(*m->dialogSources[0].audio), std::vector<std::string>{"EP1_Primer"});

  // Unloading runs over several frames, so the world is stepped until it reports done. The same
  // instance must still be there and enabled afterwards.
  auto op = SceneManager::Get().UnloadSceneAsync(*scene);
  world.RunUntil([&] { return op->isDone(); }, 10);
  EXPECT_EQ(AudioManager::Instance(), m);
  EXPECT_TRUE(m->isActiveAndEnabled());
}

TEST_F(AudioManagerSceneTest, EveryFlipSoundOfTheTableHasItsOwnGeneratedEffect) {
  auto sounds = Assets::Load<SFXSounds>("audio/sfx_sounds");
  ASSERT_NE(sounds, nullptr);
  struct Slot {
    // A pointer to member lets one loop reach the different lists of the loaded table.
    std::shared_ptr<SFXSoundList> SFXSounds::*list;
    const char* clip;
  };
  const std::vector<Slot> slots = {
      {&SFXSounds::sfx_buttonClick, "ui_click"},
      {&SFXSounds::sfx_buttonSelect, "ui_select"},
      {&SFXSounds::sfx_Flippable_Basic_Up, "flip_basic_up"},
      {&SFXSounds::sfx_Flippable_BasicSmall_Up, "flip_basicsmall_up"},
      {&SFXSounds::sfx_Flippable_Basic_Down, "flip_basic_down"},
      {&SFXSounds::sfx_Flippable_BasicSmall_Down, "flip_basicsmall_down"},
      {&SFXSounds::sfx_Flippable_Move_Up, "flip_move_up"},
      {&SFXSounds::sfx_Flippable_MoveSmall_Up, "flip_movesmall_up"},
      {&SFXSounds::sfx_Flippable_Move_Down, "flip_move_down"},
      {&SFXSounds::sfx_Flippable_MoveSmall_Down, "flip_movesmall_down"},
      {&SFXSounds::sfx_Flippable_Zoom_Up, "flip_zoom_up"},
      {&SFXSounds::sfx_Flippable_ZoomSmall_Up, "flip_zoomsmall_up"},
      {&SFXSounds::sfx_Flippable_Zoom_Down, "flip_zoom_down"},
      {&SFXSounds::sfx_Flippable_ZoomSmall_Down, "flip_zoomsmall_down"},
      {&SFXSounds::sfx_Flippable_Background_Up, "flip_background_up"},
      {&SFXSounds::sfx_Flippable_Background_Down, "flip_background_down"},
  };
  // A missing list or clip ends the test at once, since the checks after it would read through
  // null; a wrong name or length is reported and the loop goes on.
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.clip);
    const auto& list = (*sounds).*slot.list;
    ASSERT_NE(list, nullptr);
    auto clip = list->GetSFX();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), slot.clip);
    EXPECT_GT(clip->length(), 0);
  }
}

}  // namespace
}  // namespace velbrook::hoistling

namespace velbrook::hoistling {
namespace {

// How one stored effects volume is read at start.
struct StoredVolumeCase {
  const char* label;
  // A plain function pointer, so the lambdas given for it can't capture anything. It runs inside
  // the test body, not when the cases are listed.
  void (*store)();
  float volume;
  const char* warning;
};

// Deriving from the scene fixture gives the cases the same Manager() and world as the other tests.
class AudioManagerStoredVolume : public AudioManagerSceneTest,
                                 public ::testing::WithParamInterface<StoredVolumeCase> {};

// The manager has already started when the value is stored, so the settings are loaded again by
// hand. The mixer must agree with the volume the manager reports.
TEST_P(AudioManagerStoredVolume, IsClampedOrDefaultedWithAWarning) {
  AudioManager& m = Manager(1, 1);
  GetParam().store();
  m.LoadAudioSettings();
  EXPECT_FLOAT_EQ(m.GetSFXVolume(), GetParam().volume);
  EXPECT_FLOAT_EQ(Decibels(m, "SFXVolume"), AudioManager::GetScaled(GetParam().volume));
  // A case that expects no warning requires an empty log instead.
  if (*GetParam().warning) {
    EXPECT_TRUE(Log::Contains(GetParam().warning)) << GetParam().warning;
  } else {
    EXPECT_TRUE(Log::Captured().empty());
  }
}

// Numbers out of range go to the nearer end, 3 to 1 and -2 to 0. Text and NaN have no nearer end
// and fall back to 1, the value used when nothing is stored. The labels become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioManagerStoredVolume,
    ::testing::Values(
        StoredVolumeCase{"Absent", [] {}, 1, ""},
        StoredVolumeCase{"Half", [] { Prefs::SetFloat("sfx_volume", 0.5f); }, 0.5f, ""},
        StoredVolumeCase{"TooLoud", [] { Prefs::SetFloat("sfx_volume", 3); }, 1,
                         "The stored sfx_volume 3 is outside 0 to 1; using 1"},
        StoredVolumeCase{"Negative", [] { Prefs::SetFloat("sfx_volume", -2); }, 0,
                         "The stored sfx_volume -2 is outside 0 to 1; using 0"},
        StoredVolumeCase{"Text", [] { Prefs::SetString("sfx_volume", "loud"); }, 1,
                         "The stored sfx_volume is not a number; using 1"},
        StoredVolumeCase{"NotANumber", [] { Prefs::SetFloat("sfx_volume", std::nanf("")); }, 1,
                         "The stored sfx_volume is not a number; using 1"}),
    [](const ::testing::TestParamInfo<StoredVolumeCase>& info) { return info.param.label; });

// Covers the way out and back: the setters store the volumes and the mute, and a new load applies
// them. Speech at 0.5 under effects at 0.5 gives 0.25, which is -12.0412 dB.
TEST_F(AudioManagerSceneTest, VolumesAreStoredAndTheNextStartSetsTheMixerFromThem) {
  AudioManager& m = Manager(1, 1);
  m.SetGlobalMusicVolume(0.25f, false);
  m.SetAllSFXVolume(0.5f, false);
  m.SetSpeechVolume(0.5f);
  m.MuteMusic(true);
  // With these two parameters cleared, the values checked for them below can only come from the
  // load.
  m.masterMixer->ClearFloat("MusicVolume");
  m.masterMixer->ClearFloat("SpeechVolume");

  m.LoadAudioSettings();
  EXPECT_TRUE(m.IsMutedMusic());
  EXPECT_EQ(Decibels(m, "MusicVolume"), kMinusInfinity);
  EXPECT_FLOAT_EQ(m.MuteMusic(false), 0.25f);
  EXPECT_NEAR(Decibels(m, "SFXVolume"), -6.0206f, 1e-3);
  EXPECT_NEAR(Decibels(m, "SpeechVolume"), -12.0412f, 1e-3) << "speech sits under the effects";
}

}  // namespace
}  // namespace velbrook::hoistling
