/*
 * Loads a cutscene from a scene file and checks that its director plays through the bindings and
 * events wired up in that scene. A probe on the mouse collects, in one list, the calls made by
 * director events and by signals. The second test copies the director and checks that the copy
 * still drives the same mouse.
 */
#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/Registrar.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// Notes what scene-wired events and signal reactions call on it.
class SequencerProbe : public Behaviour {
 public:
  std::vector<std::string> notes;
  void Note(std::string what) { notes.push_back(std::move(what)); }
  static void Describe(TypeDescriber<SequencerProbe>& d) {
    d.Base<Behaviour>().Method("Note", &SequencerProbe::Note);
  }
};
namespace {
// The scene uses the probe's type, so this has to be passed to the world before the scene is
// loaded.
void RegisterSequencerProbe(Registrar& r) {
  r.Type<SequencerProbe>();
}

using Lines = std::vector<std::string>;

TEST(DirectorScene, TheExampleCutscenePlaysOnItsSceneBindings) {
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbe}}};
  ASSERT_NE(w.LoadFixtureScene("sequencer/Cutscene"), nullptr);
  GameObject* mouse = GameObject::Find("Mouse");
  GameObject* director = GameObject::Find("Director");
  ASSERT_TRUE(mouse && director);
  auto* probe = mouse->GetComponent<SequencerProbe>();
  auto* player = director->GetComponent<PlayableDirector>();
  // The child is tested for null before it is followed; the assertion below then reports a missing
  // one.
  GameObject* body =
      mouse->transform().Find("Body") ? &mouse->transform().Find("Body")->gameObject() : nullptr;
  ASSERT_TRUE(probe && player && body);
  EXPECT_EQ(player->GetGenericBinding(player->playableAsset()->FindTrack("Mouse/Show")), body);
  EXPECT_EQ(player->state(), DirectorState::Playing) << "plays on awake";

  w.RunFor(0.25);
  EXPECT_FALSE(body->activeSelf()) << "inactive outside the activation clip";
  // 0.85 s in all: inside the activation clip, with x near 2 * 0.85 = 1.7.
  w.RunFor(0.6);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_EQ(probe->notes, (Lines{"played", "jump"}));
  EXPECT_NEAR(mouse->transform().localPosition().x, 2 * player->time(), 1e-4) << "runs across";
  w.RunFor(0.75);
  EXPECT_FALSE(body->activeSelf());
  w.RunFor(1);
  EXPECT_EQ(probe->notes, (Lines{"played", "jump", "land", "done", "stopped"}));
  EXPECT_EQ(player->state(), DirectorState::Stopped);
  EXPECT_FALSE(body->activeSelf()) << "left inactive after playback";
  EXPECT_FLOAT_EQ(mouse->transform().localPosition().x, 4) << "ends on the last key";
}

TEST(DirectorScene, BindingsByTrackNameFollowInstantiatedCopies) {
  TestWorld w{TestWorldOptions{.modules = {RegisterSequencerProbe}}};
  ASSERT_NE(w.LoadFixtureScene("sequencer/Cutscene"), nullptr);
  GameObject* mouse = GameObject::Find("Mouse");
  GameObject* original = GameObject::Find("Director");
  ASSERT_TRUE(mouse && original);
  // Switching the original off stops it, which gives the first stopped note, and leaves the copy
  // inactive, so it does not play before its binding is checked.
  original->SetActive(false);
  GameObject& copy = Instantiate(*original);
  auto* player = copy.GetComponent<PlayableDirector>();
  ASSERT_NE(player, nullptr);
  TrackAsset* cues = player->playableAsset()->FindTrack("Cues");
  EXPECT_EQ(player->GetGenericBinding(cues), mouse) << "bindings outside the copy stay";
  copy.SetActive(true);
  w.RunFor(2.5);
  // Both directors report to the one mouse: the first two notes come from the original, the rest
  // from the copy.
  auto* probe = mouse->GetComponent<SequencerProbe>();
  EXPECT_EQ(probe->notes,
            (Lines{"played", "stopped", "played", "jump", "land", "done", "stopped"}));
}

}  // namespace
}  // namespace velbrook::test
