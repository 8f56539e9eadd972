/*
 * Checks what activation, audio and custom tracks do to scene objects while a director plays them.
 * The fixture loads a JSON timeline and binds one object to one named track; each test then
 * advances the world to chosen times and reads the object's state. Some tests also swap the target
 * on the running graph's output, which must take effect without restarting playback. The reference
 * test reports through the shared Journal instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/AudioTrack.h"
#include "engine/sequencer/ExposedReference.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"
#include "engine/sequencer/TrackRegistry.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Names the scene object its clip refers to, once per graph.
class NamingBehaviour : public PlayableBehaviour {
 public:
  ExposedReference<Transform> subject;

  void OnGraphStart(Playable& p) override {
    // The clip data holds only a name; the object comes from the graph being played, so the same
    // clip can refer to different objects under different directors.
    Transform* t = subject.Resolve(p.graph());
    // An unresolved reference is recorded as "nothing" so that the test can tell it from a
    // callback that never ran.
    Journal().push_back({"named", t ? t->gameObject().name() : "nothing"});
  }
  static void Describe(TypeDescriber<NamingBehaviour>& d) {
    d.Field("subject", &NamingBehaviour::subject);
  }
};
class NamingClip : public TemplateClip<NamingBehaviour> {};
class NamingTrack : public TrackAsset {};

class TracksTest : public ::testing::Test {
 protected:
  PlayableDirector& Director(const std::string& json, const std::string& track, Object* bound) {
    auto& director = w.CreateWith<PlayableDirector>("Director");
    director.SetPlayableAsset(TimelineFrom(json));
    // The track comes from the director's current asset, so this has to follow SetPlayableAsset.
    director.SetGenericBinding(director.playableAsset()->FindTrack(track), bound);
    return director;
  }

  TestWorld w;
};

TEST_F(TracksTest, ActivationFollowsItsClipsAndRevertsWhenTheGraphStops) {
  GameObject& prop = w.Create("Prop");
  // The explicit duration of 3 matters: the last clip ends at 2, and without it playback would be
  // over before the sample at 2.25.
  auto& director = Director(R"({ "duration": 3, "tracks": [ { "type": "ActivationTrack",
      "name": "Show", "postPlaybackState": "Revert",
      "clips": [ { "start": 0.5, "duration": 0.5 }, { "start": 1.5, "duration": 0.5 } ] } ] })",
                            "Show", &prop);
  std::vector<bool> seen;
  director.Play();
  // The samples alternate between gaps and clips, each 0.25 from the nearest edge, so stopping a
  // frame late cannot change the result.
  for (double t : {0.25, 0.75, 1.25, 1.75, 2.25}) {
    w.RunUntil([&] { return director.time() >= t; });
    seen.push_back(prop.activeSelf());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
  // The prop is inactive at this point, so finding it active afterwards proves the revert.
  director.Stop();
  EXPECT_TRUE(prop.activeSelf()) << "back to how it was before the graph played";
}

TEST_F(TracksTest, AnUnboundActivationTrackLeavesItsObjectAlone) {
  GameObject& prop = w.Create("Prop");
  auto& director = Director(R"({ "tracks": [ { "type": "ActivationTrack", "name": "Show",
      "clips": [ { "start": 0.5, "duration": 1 } ] } ] })",
                            "Show", &prop);
  director.Play();
  w.RunFor(0.25);
  EXPECT_FALSE(prop.activeSelf());
  // This changes the live graph's output, not the director's binding.
  director.playableGraph()->GetOutput(0).SetTarget(nullptr);
  // The time reaches about 0.75, inside the clip, where a bound prop would have been switched on.
  w.RunFor(0.5);
  EXPECT_FALSE(prop.activeSelf()) << "silent while unbound";
  director.playableGraph()->GetOutput(0).SetTarget(&prop);
  w.RunFor(0.1);
  EXPECT_TRUE(prop.activeSelf()) << "follows its clip again once bound";
}

TEST_F(TracksTest, AudioClipsPlayOnTheBoundSourceFromTheirLocalTime) {
  auto& source = w.CreateWith<AudioSource>("Speaker");
  // Any sound must come from the track, not from the source starting itself.
  source.playOnAwake = false;
  auto& director = Director(R"({ "duration": 3, "tracks": [ { "type": "AudioTrack", "name": "Voice",
      "clips": [ { "start": 0.5, "duration": 1, "clipIn": 0.25, "volume": 0.5 } ] } ] })",
                            "Voice", &source.gameObject());
  // 44100 * 2 samples at 44100 a second make two seconds of sound, longer than the clip needs, so
  // that the clip's end is what stops it.
  auto tone = AudioClip::Create("tone", 44100 * 2, 1, 44100);
  auto* asset =
      director.playableAsset()->FindTrack("Voice")->clips()[0]->GetAsset<AudioPlayableAsset>();
  ASSERT_NE(asset, nullptr);
  EXPECT_FLOAT_EQ(asset->volume, 0.5f);
  asset->clip = tone;
  director.Play();
  w.RunUntil([&] { return director.time() >= 0.25; });
  EXPECT_FALSE(source.isPlaying());
  w.RunUntil([&] { return director.time() >= 1.0; });
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip, tone);
  EXPECT_FLOAT_EQ(source.volume, 0.5f);
  // The sound starts at clipIn: at director time 1.0 it should be at 0.25 + 0.5 = 0.75, give or
  // take two frames.
  EXPECT_NEAR(source.time(), 0.25 + (director.time() - 0.5), 2.0 / 60);
  // The clip ended at 1.5, while the sound would only be at about 1.35 of its 2 seconds.
  w.RunUntil([&] { return director.time() >= 1.6; });
  EXPECT_FALSE(source.isPlaying()) << "stops when the clip ends, before the sound does";
}

TEST_F(TracksTest, AudioStopsWhenItsOutputIsUnboundOrTheDirectorPauses) {
  auto& source = w.CreateWith<AudioSource>("Speaker");
  source.playOnAwake = false;
  // The track is bound to the AudioSource itself here, whereas the previous test binds its game
  // object; both have to work.
  auto& director = Director(R"({ "tracks": [ { "type": "AudioTrack", "name": "Voice",
      "clips": [ { "duration": 5 } ] } ] })",
                            "Voice", &source);
  director.playableAsset()->FindTrack("Voice")->clips()[0]->GetAsset<AudioPlayableAsset>()->clip =
      AudioClip::Create("tone", 44100 * 10, 1, 44100);
  director.Play();
  w.RunFrames(3);
  ASSERT_TRUE(source.isPlaying());
  director.playableGraph()->GetOutput(0).SetTarget(nullptr);
  // The new target is picked up by the next evaluation, so a frame is run after each swap.
  w.RunFrames(1);
  EXPECT_FALSE(source.isPlaying());
  director.playableGraph()->GetOutput(0).SetTarget(&source);
  w.RunFrames(1);
  EXPECT_TRUE(source.isPlaying());
  // No frame runs before the check, so pausing must silence the source at once.
  director.Pause();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(TracksTest, ClipsNameSceneObjectsThroughTheDirectorsReferences) {
  // The fixture's world is created without extra modules, so the test registers its own track kind
  // before loading.
  TrackRegistry::Register<NamingTrack, NamingClip>();
  // The journal may still hold calls from earlier tests in the same process.
  Journal().clear();
  GameObject& hero = w.Create("Hero");
  // The three clips cover a name that is set, a name that is never set, and no name at all.
  auto& director = Director(R"({ "tracks": [ { "type": "NamingTrack", "name": "N", "clips": [
      { "subject": "Lead", "duration": 1 }, { "subject": "Nobody", "duration": 1 },
      { "duration": 1 } ] } ] })",
                            "N", nullptr);
  // References are resolved at graph start, so this must come before Play. A game object is stored
  // although the clip asks for its Transform.
  director.SetReferenceValue("Lead", &hero);
  EXPECT_EQ(director.GetReferenceValue("Lead"), &hero);
  director.Play();
  std::vector<std::string> names;
  // No frame has been run: Play alone must start the graph and resolve the clips in their listed
  // order.
  for (const Call& c : Journal()) names.push_back(c.label);
  EXPECT_EQ(names, (std::vector<std::string>{"Hero", "nothing", "nothing"}));
}

}  // namespace
}  // namespace velbrook::test
