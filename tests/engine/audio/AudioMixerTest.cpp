/*
 * Covers how a mixer is described, found and turned into gains, without playing a sound. Mixers
 * load by asset path, and a group is named by the mixer's path, a "#" and the group's name.
 * Descriptions go through AudioMixer::FromJson, which returns null and logs the reason when the
 * groups or parameters do not fit together. The last test pins the curve that turns decibels into
 * a gain.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/reflection/Json.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TestWorld;

TEST(AudioMixerTest, TheStandardMixerHasTheGroupsAndParametersTheGameSets) {
  TestWorld world;
  auto mixer = Assets::Load<AudioMixer>("audio/master");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->root().name(), "Master");
  for (const char* group : {"SFX", "Speech", "Music", "Environment"}) {
    SCOPED_TRACE(group);
    ASSERT_TRUE(mixer->FindGroup(group));
    EXPECT_EQ(mixer->FindGroup(group)->parent(), &mixer->root());
    // Starts at a value other than the expected 0, so a GetFloat that wrote nothing would be
    // noticed.
    float decibels = -1;
    EXPECT_TRUE(mixer->GetFloat(std::string(group) + "Volume", decibels));
    EXPECT_EQ(decibels, 0);
  }
  auto group = Assets::Load<AudioMixerGroup>("audio/master#Music");
  EXPECT_EQ(&group->audioMixer(), mixer.get()) << "groups belong to the one loaded mixer";
}

TEST(AudioMixerTest, BadGroupReferencesAreReported) {
  TestWorld world;
  EXPECT_FALSE(Assets::Load<AudioMixerGroup>("audio/master#Drums"));
  EXPECT_TRUE(world.Logged("mixer \"audio/master\" has no group \"Drums\""));
  // Without a "#" the path names the mixer itself, which can not stand in for a group.
  EXPECT_FALSE(Assets::Load<AudioMixerGroup>("audio/master"));
  EXPECT_TRUE(world.Logged("names no group"));
  EXPECT_FALSE(Assets::Load<AudioMixer>("audio/none"));
  EXPECT_TRUE(world.Logged("mixer \"audio/none\" not found"));
}

TEST(AudioMixerTest, MalformedDescriptionsAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* error;
  };
  // The order of groups matters: "B" under "C" is refused because "C" comes later, although it
  // exists. The volume 1e40 is valid JSON and fits a double, but lies beyond the range of a float
  // (about 3.4e38), so it is refused like a text would be.
  const Case cases[] = {
      {R"({})", "a mixer needs \"groups\""},
      {R"({"groups": []})", "a mixer needs \"groups\""},
      {R"({"groups": [{"name": "A", "parent": "B"}]})", "the first group is the root"},
      {R"({"groups": [{"name": "A"}, {"name": "B"}]})", "group \"B\" needs a parent"},
      {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "C"}, {"name": "C", "parent": "A"}]})",
       "group \"B\": parent \"C\" is not a group listed before it"},
      {R"({"groups": [{"name": "A"}, {"name": "A", "parent": "A"}]})", "listed twice"},
      {R"({"groups": [{"name": "A", "volume": "loud"}]})", "must be a number of decibels"},
      {R"({"groups": [{"name": "A", "volume": 1e40}]})",
       "group \"A\": \"volume\" must be a number of decibels, found 1e+40"},
      {R"({"groups": [{"name": "A"}], "exposedParameters": {"V": "B"}})",
       "parameter \"V\": \"B\" is not a group"},
      {R"({"groups": [{"parent": "A"}]})", "a group needs a \"name\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Log::StartCapture();
    // Messages of the case before are dropped, since several cases expect similar text and could
    // pass on an old line.
    Log::ClearCaptured();
    LoadContext ctx("mixer.json");
    EXPECT_FALSE(AudioMixer::FromJson(ParseJson(c.json).value(), ctx));
    EXPECT_TRUE(Log::Contains(c.error));
    Log::StopCapture();
  }
}

TEST(AudioMixerTest, DecibelsToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // The gain is 10^(dB / 20), so -20 gives 0.1. It is cut at both ends: -80 and below are silent
  // where the formula would still give 0.0001, and 40 stays at 10 instead of reaching 100. The
  // tolerance of 1e-5 is fine enough to tell 0.0001 from silence.
  const Case cases[] = {
      {0, 1},    {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0},
      {-100, 0}, {20, 10},         {40, 10},    {-std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5);
  }
}

}  // namespace
}  // namespace velbrook::engine
