/*
 * Writes small sound files into a temporary folder, points the generated path at it and loads them
 * through Assets::Load as the engine would. The asset path carries no extension, so the loader has
 * to find the WAV or OGG file itself. Failures come back as a null clip, and most of the tests for
 * them also look for the reason in the log that TestWorld captures. The last test goes one step
 * further and lets a scene file name both the clip and the mixer group of a source.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TempFolder;
using test::TestWorld;
using test::WriteTone;

class AudioClipTest : public ::testing::Test {
 protected:
  // The generated path is static and outlives the fixture, so TearDown resets it; otherwise later
  // tests would go on looking in this test's folder.
  void SetUp() override { Paths::SetGeneratedPath(generated.Path()); }
  void TearDown() override { Paths::SetGeneratedPath(""); }

  TempFolder generated;
  TestWorld world;
};

TEST_F(AudioClipTest, AssetPathsNameWavAndOggFilesInTheGeneratedFolder) {
  struct Case {
    const char* path;
    const char* file;
    int channels;
    int frequency;
    double seconds;
    int format;
  };
  const Case cases[] = {
      {"sounds/click", "sounds/click.wav", 1, 44100, 0.06, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {"speech/en/Table/line", "speech/en/Table/line.wav", 1, 22050, 1.5,
       SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {"music/theme", "music/theme.ogg", 2, 44100, 0.5, SF_FORMAT_OGG | SF_FORMAT_VORBIS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(WriteTone(generated / c.file, c.seconds, c.channels, c.frequency, c.format));
    auto clip = Assets::Load<AudioClip>(c.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    // Samples are counted per channel, while data() holds the values of all channels. The half
    // second of stereo at 44100 Hz has 22050 samples but 44100 values.
    EXPECT_EQ(clip->samples(), std::lround(c.seconds * c.frequency));
    EXPECT_NEAR(clip->length(), c.seconds, 1e-6);
    EXPECT_EQ(clip->data().size(), size_t(clip->samples() * c.channels));
    EXPECT_EQ(clip->assetPath(), c.path);
  }
}

TEST_F(AudioClipTest, TheClipIsNamedAfterItsFile) {
  ASSERT_TRUE(WriteTone(generated / "sounds/ui_click.wav", 0.1));
  EXPECT_EQ(Assets::Load<AudioClip>("sounds/ui_click")->name(), "ui_click");
}

TEST_F(AudioClipTest, MissingAndBrokenFilesAreReported) {
  EXPECT_FALSE(Assets::Load<AudioClip>("sounds/nothing"));
  EXPECT_TRUE(world.Logged("audio clip \"sounds/nothing\" not found"));

  ASSERT_TRUE(Files::CreateDirectories(generated / "sounds"));
  // This file exists, so the load gets past the search and fails at decoding, which has its own
  // message.
  ASSERT_TRUE(Files::WriteAllText(generated / "sounds/broken.wav", "not a sound"));
  EXPECT_FALSE(Assets::Load<AudioClip>("sounds/broken"));
  EXPECT_TRUE(world.Logged("sounds/broken.wav: not a readable WAV or OGG file"));

  // A path that climbs out of the folder with ".." gives null as well.
  EXPECT_FALSE(Assets::Load<AudioClip>("../escape"));
}

// A WAV file cut short (a copy interrupted) plays what it holds: its length is that of the
// samples read, not the one its header promised.
TEST_F(AudioClipTest, ATruncatedWavIsAsLongAsWhatItHolds) {
  std::string file = generated / "sounds/cut.wav";
  ASSERT_TRUE(WriteTone(file, 1.0, 1, 44100));
  std::string whole = Files::ReadAllText(file).value();
  ASSERT_TRUE(Files::WriteAllText(file, whole.substr(0, whole.size() / 2)));
  auto clip = Assets::Load<AudioClip>("sounds/cut");
  ASSERT_TRUE(clip);
  // Half the file keeps about half of the 44100 samples. The header takes its share of the bytes
  // that remain, so the count falls a little short of 22050 and needs the tolerance.
  EXPECT_NEAR(clip->samples(), 22050, 100);
  EXPECT_EQ(clip->data().size(), size_t(clip->samples()));
}

TEST_F(AudioClipTest, MoreThanTwoChannelsAreRefused) {
  ASSERT_TRUE(WriteTone(generated / "sounds/surround.wav", 0.1, 6));
  EXPECT_FALSE(Assets::Load<AudioClip>("sounds/surround"));
  EXPECT_TRUE(world.Logged("has 6 channels; only mono and stereo sounds are supported"));
}

TEST_F(AudioClipTest, SceneDataNamesClipsAndGroups) {
  ASSERT_TRUE(WriteTone(generated / "sounds/tone.wav", 0.5));
  Scene* scene = world.LoadFixtureScene("audio/source_on_awake");
  ASSERT_TRUE(scene);
  auto* source = GameObject::Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  // The source plays as soon as the scene is loaded, without a call to Play here.
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(source->outputAudioMixerGroup);
  EXPECT_EQ(source->outputAudioMixerGroup->name(), "Speech");
  EXPECT_EQ(source->outputAudioMixerGroup->parent()->name(), "Master");
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  // The tone lasts 0.5 s, so running that long brings it exactly to its end.
  world.RunFor(0.5);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace velbrook::engine
