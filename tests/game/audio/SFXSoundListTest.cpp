/*
 * Exercises an effect list without a world or a scene: how it picks clips, when it rebuilds its
 * weighted selection and which range its volume and pitch come from. Clips are short in-memory
 * ones told apart by name. The tests draw many times and check counts and extremes, so they depend
 * on the random seed being set before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/audio/SFXSoundList.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name) {
  return AudioClip::Create(name, 4410, 1, 44100);
}

std::string NameOf(const std::shared_ptr<AudioClip>& clip) {
  return clip ? clip->name() : std::string("<none>");
}

class SFXSoundListTest : public ::testing::Test {
 protected:
  // A fixed seed gives the same draws on each run, so the count and spread limits below cannot
  // fail by chance now and then.
  void SetUp() override { Random::InitState(99); }
};

TEST_F(SFXSoundListTest, AnEmptyListGivesNothingAndBuildsNoSelection) {
  SFXSoundList list;
  EXPECT_EQ(list.GetSFX(), nullptr);
  EXPECT_FALSE(list.weighted_SFX.has_value());
}

TEST_F(SFXSoundListTest, DontRepeatDecidesWhetherAClipMayComeTwiceInARow) {
  for (bool dontRepeat : {true, false}) {
    SCOPED_TRACE(dontRepeat ? "dontRepeat" : "repeats allowed");
    SFXSoundList list;
    list.dontRepeat = dontRepeat;
    list.sfxClips = {{1, Clip("a")}, {1, Clip("b")}};
    int repeats = 0;
    std::string previous = NameOf(list.GetSFX());
    for (int i = 0; i < 100; ++i) {
      std::string picked = NameOf(list.GetSFX());
      repeats += picked == previous;
      previous = picked;
    }
    if (dontRepeat) {
      EXPECT_EQ(repeats, 0);
    } else {
      // With two equal weights about half of the 100 picks match the one before, so around 50 are
      // expected and 20 leaves a wide margin.
      EXPECT_GT(repeats, 20);
    }
  }
}

TEST_F(SFXSoundListTest, TheSelectionIsKeptUntilTheListIsEdited) {
  SFXSoundList list;
  list.sfxClips = {{1, Clip("old")}};
  EXPECT_EQ(NameOf(list.GetSFX()), "old");

  list.sfxClips = {{1, Clip("new")}};
  // The first GetSFX built the selection from the old list, and assigning sfxClips does not touch
  // it. Code that edits the clips must call OnValidate before the edit is heard.
  EXPECT_EQ(NameOf(list.GetSFX()), "old");
  list.OnValidate();
  EXPECT_EQ(NameOf(list.GetSFX()), "new");
}

TEST_F(SFXSoundListTest, VolumeAndPitchStayInTheirRanges) {
  SFXSoundList list;
  list.minVolume = 0.5f;
  list.maxVolume = 0.8f;
  list.minPitch = 0.9f;
  list.maxPitch = 1.2f;
  // Each starts beyond the far end of the range, so the first draw replaces both.
  float lowestVolume = 1, highestVolume = 0;
  for (int i = 0; i < 2000; ++i) {
    float v = list.GetVolume();
    float p = list.GetPitch();
    ASSERT_GE(v, 0.5f);
    ASSERT_LE(v, 0.8f);
    ASSERT_GE(p, 0.9f);
    ASSERT_LE(p, 1.2f);
    lowestVolume = std::min(lowestVolume, v);
    highestVolume = std::max(highestVolume, v);
  }
  // The draws spread over the range instead of sitting at one end.
  EXPECT_LT(lowestVolume, 0.52f);
  EXPECT_GT(highestVolume, 0.78f);
}

}  // namespace
}  // namespace velbrook::hoistling
