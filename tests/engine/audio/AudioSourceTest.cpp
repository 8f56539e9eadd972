/*
 * Plays clips and one-shots on a headless world and measures them in frames, 60 to the second. A
 * source starts voices, AudioSystem lists them, and each frame moves them along by the frame time
 * and the pitch until they end. Because the null backend needs no device, the frame counts are
 * exact and can be compared with ==. The second fixture routes sources through mixer groups and
 * reads the gain of a voice after a frame has run.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Assets.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Json.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TestWorld;

constexpr int kRate = 22050;

// The length is given in samples, so seconds are rounded to the nearest one: 0.5 s becomes 11025
// samples of mono sound.
std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
  return AudioClip::Create(name, static_cast<int>(std::lround(seconds * kRate)), 1, kRate);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource& NewSource(const std::string& name = "Source") {
    auto& source = world.CreateWith<AudioSource>(name);
    return source;
  }
  std::vector<AudioVoiceInfo> VoicesOf(const AudioSource& source) {
    return AudioSystem::Get().Voices(&source);
  }
  // Frames run until the source stops playing, or -1.
  int FramesUntilSilent(const AudioSource& source, int maxFrames = 1000) {
    // The state is checked before a frame runs, so a source that is already silent gives 0, and
    // the result is the number of frames it was still playing.
    for (int frames = 0; frames < maxFrames; ++frames) {
      if (!source.isPlaying()) return frames;
      world.RunFrames(1);
    }
    return -1;
  }

  TestWorld world;
};

TEST_F(AudioSourceTest, HeadlessUsesTheNullBackend) {
  EXPECT_EQ(AudioSystem::Get().backendName(), "null");
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTheSourcePlaysUntilTheLastEnds) {
  AudioSource& source = NewSource();
  source.PlayOneShot(Clip("long", 1.0));
  world.RunFrames(15);
  source.PlayOneShot(Clip("short", 0.5));
  ASSERT_EQ(VoicesOf(source).size(), 2u);

  // The short one-shot began at frame 15 and lasts 30 frames, so it ends at frame 45. These 29
  // frames stop at 44, one before its end; the long one ends at 60, which leaves 15 after frame
  // 45.
  world.RunFrames(29);
  EXPECT_EQ(VoicesOf(source).size(), 2u) << "the short one-shot has 1/60 s left";
  world.RunFrames(1);
  auto voices = VoicesOf(source);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clip, "long");
  EXPECT_TRUE(source.isPlaying());

  EXPECT_EQ(FramesUntilSilent(source), 15) << "the long one-shot ends 1 s after it started";
  EXPECT_TRUE(VoicesOf(source).empty());
}

TEST_F(AudioSourceTest, OneShotsDoNotReplaceTheClip) {
  AudioSource& source = NewSource();
  source.clip = Clip("clip", 0.5);
  source.Play();
  source.PlayOneShot(Clip("shot", 1.0));
  source.PlayOneShot(Clip("shot", 1.0));
  // One voice for the clip and one for each shot, even though both shots have the same name.
  EXPECT_EQ(VoicesOf(source).size(), 3u);
  // Half a second ends the clip but leaves each shot another half, the 30 frames counted below.
  world.RunFrames(30);
  EXPECT_EQ(source.time(), 0) << "the clip has ended";
  EXPECT_EQ(VoicesOf(source).size(), 2u);
  EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, PitchScalesThePlayTime) {
  struct Case {
    float pitch;
    int frames;
  };
  // The frame count is 60 divided by the size of the pitch. A negative pitch takes as long as the
  // positive one: -2 gives 30 frames.
  const Case cases[] = {{1, 60}, {2, 30}, {0.5f, 120}, {-2, 30}, {3, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = NewSource();
    source.clip = Clip("second", 1.0);
    source.pitch = c.pitch;
    source.Play();
    EXPECT_EQ(FramesUntilSilent(source), c.frames);
  }
}

TEST_F(AudioSourceTest, PitchChangedMidwayAppliesFromThenOn) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  world.RunFrames(30);
  source.pitch = 2;
  // The first 30 frames used up half the clip; the other half runs at double speed and takes 15
  // frames instead of 30.
  EXPECT_EQ(FramesUntilSilent(source), 15);
}

TEST_F(AudioSourceTest, PitchZeroHoldsTheSoundStill) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.pitch = 0;
  source.Play();
  // Two seconds pass, twice the clip's length, and the voice neither moves nor ends.
  world.RunFrames(120);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, TimeScaleZeroHoldsScaledSourcesOnly) {
  AudioSource& scaled = NewSource("Scaled");
  AudioSource& unscaled = NewSource("Unscaled");
  // The other source keeps its default, which ignores the time scale.
  scaled.ignoreTimeScale = false;
  for (AudioSource* s : {&scaled, &unscaled}) {
    s->clip = Clip("second", 1.0);
    s->Play();
  }
  world.RunFrames(6);
  Time::SetTimeScale(0);
  world.RunFrames(30);
  // The scaled source stands at its first 6 frames (0.1 s), while the other has counted all 36
  // (0.6 s). Back at scale 1, the scaled one goes on from 0.1 to 0.2 rather than catching up.
  EXPECT_NEAR(scaled.time(), 0.1, 1e-5);
  EXPECT_NEAR(unscaled.time(), 0.6, 1e-5);
  Time::SetTimeScale(1);
  world.RunFrames(6);
  EXPECT_NEAR(scaled.time(), 0.2, 1e-5);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndIsNotPlaying) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  source.PlayOneShot(Clip("shot", 0.5));
  world.RunFrames(12);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  world.RunFrames(60);
  EXPECT_NEAR(source.time(), 0.2, 1e-5);
  // A paused source reports that it is not playing but keeps its voices, so an empty voice list
  // and isPlaying() being false are not the same thing.
  EXPECT_EQ(VoicesOf(source).size(), 2u);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  // The clip had played 12 of its 60 frames, so 48 are left. The shot has 18 left and ends
  // earlier, which does not affect the count.
  EXPECT_EQ(FramesUntilSilent(source), 48);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
  AudioSource& source = NewSource();
  source.clip = Clip("half", 0.5);
  source.loop = true;
  source.Play();
  world.RunFrames(45);
  EXPECT_TRUE(source.isPlaying());
  // 45 frames are 0.75 s, once round the half-second clip and 0.25 s into the second pass.
  EXPECT_NEAR(source.time(), 0.25, 1e-5);
  // Turning loop off does not cut the sound: the pass under way finishes its last 0.25 s, or 15
  // frames.
  source.loop = false;
  EXPECT_EQ(FramesUntilSilent(source), 15);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  source.PlayOneShot(Clip("shot", 1.0));
  world.RunFrames(3);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(VoicesOf(source).empty());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  world.RunFrames(30);
  source.Play();
  EXPECT_EQ(source.time(), 0);
  // The restart takes the place of the clip's running voice, unlike a one-shot, which would add a
  // second.
  EXPECT_EQ(VoicesOf(source).size(), 1u);
  EXPECT_EQ(FramesUntilSilent(source), 60);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayPosition) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  source.SetTime(0.75f);
  EXPECT_EQ(FramesUntilSilent(source), 15);

  // The clip has ended by now, so there is no voice to move and the source has to remember the
  // time itself.
  source.SetTime(0.5f);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
  source.Play();
  EXPECT_EQ(FramesUntilSilent(source), 30) << "a time set while stopped is where Play starts";
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  AudioSource& source = NewSource();
  source.clip = Clip("second", 1.0);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(VoicesOf(source).empty());

  // Disabling ended the voice, so what plays now is a new start made by playOnAwake, not the old
  // sound going on.
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying()) << "playOnAwake is on by default";
  // With playOnAwake off, the same round of disabling and enabling leaves the source silent.
  source.playOnAwake = false;
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlay) {
  AudioSource& source = NewSource();
  source.SetEnabled(false);
  source.clip = Clip("second", 1.0);
  source.Play();
  source.PlayOneShot(Clip("shot", 1.0));
  EXPECT_FALSE(source.isPlaying());
  // One message for each refused call, so Play and PlayOneShot both report it, with the path of
  // the object.
  EXPECT_EQ(world.LogCount("Can not play a disabled audio source (/Source)"), 2u);
}

TEST_F(AudioSourceTest, DestroyingTheSourceEndsItsVoices) {
  AudioSource& source = NewSource();
  source.PlayOneShot(Clip("shot", 1.0));
  DestroyNow(&source.gameObject());
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 0);
  // Frames go on after the source is gone, to show that the audio update copes without it.
  world.RunFrames(2);
}

TEST_F(AudioSourceTest, EveryStartIsAnnounced) {
  std::vector<std::string> started;
  AudioSystem::Get().voiceStarted.AddListener(
      [&](AudioSource*, AudioClip* clip) { started.push_back(clip->name()); });
  AudioSource& source = NewSource();
  source.clip = Clip("a", 1.0);
  source.Play();
  source.PlayOneShot(Clip("b", 1.0));
  // Clips and one-shots are both announced, in the order they were started.
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
}

class MixerGainTest : public AudioSourceTest {
 protected:
  // The clip loops, so the source still has a voice to measure however many frames a test runs.
  AudioSource& Routed(const char* group, float volume) {
    AudioSource& source = NewSource(group);
    source.clip = Clip("loop", 1.0);
    source.loop = true;
    source.volume = volume;
    source.outputAudioMixerGroup =
        Assets::Load<AudioMixerGroup>(std::string("audio/master#") + group);
    source.Play();
    return source;
  }
  float GainOf(const AudioSource& source) {
    // The gain is read after a frame has run, so a change to the mixer or the source has had an
    // update in which to reach the voice. A result of -1 means there was no voice, which no real
    // gain can be mistaken for.
    world.RunFrames(1);
    auto voices = VoicesOf(source);
    return voices.empty() ? -1 : voices[0].gain;
  }
};

TEST_F(MixerGainTest, AGroupParameterScalesOnlyWhatIsRoutedThroughIt) {
  AudioSource& sfx = Routed("SFX", 0.8f);
  AudioSource& music = Routed("Music", 0.5f);
  AudioMixer& mixer = sfx.outputAudioMixerGroup->audioMixer();
  // Both sources must share one mixer; with two, the music gain would stay put whatever the
  // parameter did.
  ASSERT_EQ(&mixer, &music.outputAudioMixerGroup->audioMixer());
  constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();
  struct Case {
    const char* parameter;
    float decibels;
    float sfxGain;
    float musicGain;
  };
  // The expected gain is the source's volume times the group's gain: 0.8 at -20 dB gives 0.08. The
  // step from -79 to -80 shows where silence begins, since -79 still leaves about 0.00009, well
  // above the tolerance.
  const Case cases[] = {
      {"SFXVolume", 0, 0.8f, 0.5f},
      {"SFXVolume", 20 * std::log10(0.5f), 0.4f, 0.5f},
      {"SFXVolume", -20, 0.08f, 0.5f},
      {"SFXVolume", kMinusInfinity, 0, 0.5f},
      {"SFXVolume", -80, 0, 0.5f},
      {"SFXVolume", -79, 0.8f * std::pow(10.0f, -79.0f / 20), 0.5f},
      {"MusicVolume", 20 * std::log10(0.25f), 0.8f, 0.125f},
      {"SpeechVolume", kMinusInfinity, 0.8f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.decibels));
    // The mixer keeps its values from case to case, so all three parameters go back to their
    // stored levels first.
    for (const char* name : {"SFXVolume", "MusicVolume", "SpeechVolume"}) mixer.ClearFloat(name);
    ASSERT_TRUE(mixer.SetFloat(c.parameter, c.decibels));
    float stored = 0;
    ASSERT_TRUE(mixer.GetFloat(c.parameter, stored));
    // The parameter reads back just as it was set, minus infinity included; the cut to silence
    // applies to the gain alone.
    EXPECT_EQ(stored, c.decibels);
    EXPECT_NEAR(GainOf(sfx), c.sfxGain, 1e-6);
    EXPECT_NEAR(GainOf(music), c.musicGain, 1e-6);
  }
}

TEST_F(MixerGainTest, ClearFloatGoesBackToTheStoredLevel) {
  AudioSource& sfx = Routed("SFX", 1);
  AudioMixer& mixer = sfx.outputAudioMixerGroup->audioMixer();
  mixer.SetFloat("SFXVolume", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(GainOf(sfx), 0);
  EXPECT_TRUE(mixer.ClearFloat("SFXVolume"));
  EXPECT_FLOAT_EQ(GainOf(sfx), 1);
}

TEST_F(MixerGainTest, MuteAndVolumeApplyOnTopOfTheMixer) {
  AudioSource& sfx = Routed("SFX", 2);
  EXPECT_FLOAT_EQ(GainOf(sfx), 1) << "volume is clamped to 1";
  sfx.mute = true;
  EXPECT_EQ(GainOf(sfx), 0);
  sfx.mute = false;
  sfx.PlayOneShot(Clip("shot", 1.0), 0.5f);
  world.RunFrames(1);
  auto voices = VoicesOf(sfx);
  // The clip's voice comes first and the one-shot's second, which is why index 1 is read below.
  ASSERT_EQ(voices.size(), 2u);
  // The volume of 2 is clamped before the scale is applied: 1 * 0.5 is 0.5, whereas clamping
  // afterwards would give 1.
  EXPECT_FLOAT_EQ(voices[1].gain, 0.5f) << "a one-shot's volume scale multiplies the source's";
}

TEST_F(MixerGainTest, GroupGainsMultiplyDownTheChain) {
  LoadContext ctx("test mixer");
  // "Clicks" has a fixed level of -6 dB and no parameter, and sits two levels below the root, so
  // the source feels its own group and both parents.
  auto mixer = AudioMixer::FromJson(
      ParseJson(R"({ "groups": [ { "name": "Master" }, { "name": "Effects", "parent": "Master" },
                                 { "name": "Clicks", "parent": "Effects", "volume": -6 } ],
                     "exposedParameters": { "Main": "Master", "Fx": "Effects" } })")
          .value(),
      ctx);
  ASSERT_TRUE(mixer);
  AudioSource& source = NewSource();
  source.clip = Clip("loop", 1.0);
  source.loop = true;
  source.outputAudioMixerGroup = AudioMixer::SharedGroup(mixer, "Clicks");
  source.Play();
  float clicks = std::pow(10.0f, -6.0f / 20);
  EXPECT_NEAR(GainOf(source), clicks, 1e-6);
  mixer->SetFloat("Main", -20);
  mixer->SetFloat("Fx", -20);
  // Decibels add up along the chain: -20 and -20 make -40 dB, a factor of 0.01 on top of the
  // group's own gain of about 0.5.
  EXPECT_NEAR(GainOf(source), clicks * 0.01f, 1e-7);
  mixer->SetFloat("Main", -std::numeric_limits<float>::infinity());
  // A silent root silences everything below it, whatever the other groups are set to.
  EXPECT_EQ(GainOf(source), 0);
}

TEST_F(MixerGainTest, UnknownParametersAreRefused) {
  auto mixer = Assets::Load<AudioMixer>("audio/master");
  ASSERT_TRUE(mixer);
  // The root group exists, but a group can be set only through an exposed parameter, and none has
  // this name.
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", -10));
  EXPECT_TRUE(world.Logged("Mixer master has no exposed parameter \"MasterVolume\""));
  float value = 7;
  EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
  // A failed GetFloat leaves the caller's variable alone.
  EXPECT_EQ(value, 7);
  // The parameter is known here; it is the NaN that is refused.
  EXPECT_FALSE(mixer->SetFloat("SFXVolume", std::nanf("")));
}

}  // namespace
}  // namespace velbrook::engine
