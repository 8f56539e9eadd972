/*
 * Plays cutscene tracks for screen bars, carried objects and eye targets, plus a component that
 * mutes a track at run time. Most tests build their objects, parse an inline timeline, bind its
 * track to an object by track name, and then compare the scene at times before, during or after a
 * clip. Objects named inside a clip are supplied either through SetReferenceValue, which is called
 * before Play, or by looking up an active object's name. Bars and LookAtCutscene hold the setup
 * that several tests share.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sequencer/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cutscenes/CutsceneBars.h"
#include "game/cutscenes/RuntimeMuter.h"
#include "game/cutscenes/TransformerParent.h"
#include "game/presentation/EyesLookAt.h"
#include "tests/game/cutscenes/CutsceneTestKit.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A canvas with a top bar at y = 300 and a bottom bar at y = -300, both handed to the CutsceneBars
// component. These are the shown places; hidden, the bars sit 120 further out.
struct Bars {
  CutsceneBars* bars = nullptr;
  Image* top = nullptr;
  Image* bottom = nullptr;

  explicit Bars(test::GameTestWorld& world) {
    GameObject& canvas = world.Create("CutsceneCanvas");
    RectTransform::Ensure(canvas);
    top = &MakeBar(world, canvas, "Top", {0, 300, 0});
    bottom = &MakeBar(world, canvas, "Bottom", {0, -300, 0});
    bars = &canvas.AddComponent<CutsceneBars>();
    bars->topImage = top;
    bars->bottomImage = bottom;
  }
  static Image& MakeBar(test::GameTestWorld& world, GameObject& canvas, const std::string& name,
                        Vector3 at) {
    GameObject& g = world.Create(name, &canvas);
    RectTransform::Ensure(g);
    g.transform().SetLocalPosition(at);
    return g.AddComponent<Image>();
  }
  // Puts the bars in view by setting their positions directly. Call it after the first frame,
  // because the component fills in the show positions and hides the bars during that frame.
  void Show() {
    top->transform().SetLocalPosition(bars->topShowPos);
    bottom->transform().SetLocalPosition(bars->bottomShowPos);
  }
};

TEST(CutsceneTracksSceneTest, TheBarsHideOnTheirFirstFrameAndShowingThemDoesNothing) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  Bars b(world);
  world.RunFrames(1);
  EXPECT_EQ(CutsceneBars::Instance(), b.bars);
  ExpectNear(b.bars->topShowPos, {0, 300, 0});
  ExpectNear(b.top->transform().localPosition(), {0, 420, 0});
  ExpectNear(b.bottom->transform().localPosition(), {0, -420, 0});
  // The bars are hidden at this point, and two seconds leave time for any movement to become
  // visible, so an unchanged 420 means that the call had no effect.
  b.bars->Show(false);
  world.RunFor(2);
  ExpectNear(b.top->transform().localPosition(), {0, 420, 0});
}

struct BarsCase {
  const char* what;
  bool showBars;
  bool instant;
  // Where the top bar is shortly after the clip started: hidden, on its way, or shown.
  enum { Hidden, Between, Shown } early;
};

class BarsClipTest : public ::testing::TestWithParam<BarsCase> {};

TEST_P(BarsClipTest, ABarsClipHidesTheBarsAtOnceOrOverTime) {
  const BarsCase& c = GetParam();
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  Bars b(world);
  world.RunFrames(1);
  // Brought into view first, since the bars hid themselves on the first frame and a clip that
  // hides them would otherwise have nothing to change.
  b.Show();
  PlayableDirector& director = MakeDirector(
      world.Create("Cutscene"),
      ParseTimeline(std::string(R"({ "duration": 3, "tracks": [ { "type": "CutsceneBarsTrack",
        "clips": [ { "start": 0, "duration": 2, "showBars": )") +
                    (c.showBars ? "true" : "false") + R"(, "instant": )" +
                    (c.instant ? "true" : "false") + " } ] } ] }"));
  director.Play();
  // Two frames are enough for an instant clip to finish but not for a gradual one, which is what
  // tells the two apart.
  world.RunFrames(2);
  const float early = b.top->transform().localPosition().y;
  switch (c.early) {
    case BarsCase::Hidden:
      EXPECT_NEAR(early, 420, 1e-3f);
      break;
    case BarsCase::Between:
      // Half a unit of margin at both ends makes sure that the bar has really left 300 and has not
      // yet reached 420.
      EXPECT_GT(early, 300.5f);
      EXPECT_LT(early, 419.5f);
      break;
    case BarsCase::Shown:
      EXPECT_NEAR(early, 300, 1e-3f);
      break;
  }
  // About 1.5 s in, the 2 s clip is still playing, so the final places are reached during the clip
  // and not through its end.
  world.RunFor(1.5);
  EXPECT_NEAR(b.top->transform().localPosition().y, c.showBars ? 300 : 420, 1e-3f);
  EXPECT_NEAR(b.bottom->transform().localPosition().y, c.showBars ? -300 : -420, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Clips, BarsClipTest,
                         ::testing::Values(BarsCase{"HideAtOnce", false, true, BarsCase::Hidden},
                                           BarsCase{"HideOverTime", false, false,
                                                    BarsCase::Between},
                                           BarsCase{"ShowKeepsThem", true, false, BarsCase::Shown}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CutsceneTracksSceneTest, ATransformerClipHangsItsChildUnderTheMarkerAndPutsItBack) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  GameObject& hand = world.Create("Hand");
  hand.transform().SetPosition({3, 1, 0});
  GameObject& grip = world.Create("Grip", &hand);
  grip.transform().SetLocalPosition({0.5f, 0, 0});
  // The marker sits on a child of the hand. The track is bound to the hand itself, so the clip has
  // to find the marker below the bound object.
  grip.AddComponent<TransformerParent>();
  GameObject& shelf = world.Create("Shelf");
  GameObject& cheese = world.Create("Cheese", &shelf);
  cheese.transform().SetPosition({-2, 0, 0});
  cheese.transform().SetLocalScale({2, 2, 1});

  GameObject& holder = world.Create("Cutscene");
  PlayableDirector& director = MakeDirector(holder, ParseTimeline(R"({ "duration": 3, "tracks": [
    { "type": "TransformerTrack", "name": "Carry", "clips": [
      { "start": 0.2, "duration": 1, "childTransform": "Cheese", "worldPositionStays": false } ] } ] })"));
  director.SetGenericBinding(director.playableAsset()->FindTrack("Carry"), &hand);
  // The key matches the clip's childTransform, which is how the clip gets from a name to this
  // transform.
  director.SetReferenceValue("Cheese", &cheese.transform());
  director.Play();
  // The clip runs from 0.2 s to 1.2 s, so 0.6 s is inside it and the next check, at 1.6 s, is
  // after its end.
  world.RunFor(0.6);
  EXPECT_EQ(cheese.transform().parent(), &grip.transform());
  // Its local place is kept, now under the grip.
  ExpectNear(cheese.transform().position(), {1.5f, 1, 0});
  world.RunFor(1);
  EXPECT_EQ(cheese.transform().parent(), &shelf.transform());
  // Parent, place and scale must all be back as they were before the clip.
  ExpectNear(cheese.transform().position(), {-2, 0, 0});
  ExpectNear(cheese.transform().localScale(), {2, 2, 1});
  EXPECT_FALSE(
      world.Logged("Bound object needs a TransformerParent component on target transform"));
}

// The hand has no TransformerParent here, neither on itself nor on a child, so the cheese must
// stay without a parent while the message repeats during the clip.
TEST(CutsceneTracksSceneTest, ATransformerClipWithoutAMarkerReportsItAndMovesNothing) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  GameObject& hand = world.Create("Hand");
  GameObject& cheese = world.Create("Cheese");
  PlayableDirector& director =
      MakeDirector(world.Create("Cutscene"), ParseTimeline(R"({ "duration": 3,
    "tracks": [ { "type": "TransformerTrack", "name": "Carry", "clips": [
      { "start": 0, "duration": 1, "childTransform": "Cheese" } ] } ] })"));
  director.SetGenericBinding(director.playableAsset()->FindTrack("Carry"), &hand);
  director.SetReferenceValue("Cheese", &cheese.transform());
  director.Play();
  world.RunFor(0.5);
  EXPECT_EQ(cheese.transform().parent(), nullptr);
  EXPECT_GE(world.LogCount("Bound object needs a TransformerParent component on target transform"),
            2u)
      << "tried again every frame";
}

TEST(CutsceneTracksSceneTest, ARuntimeMuterSilencesATrackUntilItIsUnmuted) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlStateProbe& crane = MakeCharacter(world.Create("Crane"), "Crane");
  GameObject& holder = world.Create("Cutscene");
  PlayableDirector& director = MakeDirector(holder, ParseTimeline(R"({ "duration": 5, "tracks": [
    { "type": "ControlStateTrack", "name": "CraneControl", "clips": [
      { "start": 0.5, "duration": 0.5, "controlState": "Locked", "stayInState": true },
      { "start": 1.5, "duration": 0.5, "controlState": "Cutscene", "stayInState": true } ] } ] })"));
  director.SetGenericBinding(director.playableAsset()->FindTrack("CraneControl"),
                             &crane.gameObject());
  auto& muter = holder.AddComponent<RuntimeMuter>();
  muter.playableDirector = &director;
  muter.trackName = "CraneControl";
  director.Play();
  // Two frames start the cutscene, and the track is then muted well before its first clip at 0.5
  // s.
  world.RunFrames(2);
  muter.Mute();
  EXPECT_TRUE(world.Logged("Mute CraneControl"));
  // The play head is now just past 1 s. The first clip has come and gone, and the empty list shows
  // that muting kept it from the crane.
  world.RunFor(1);
  EXPECT_TRUE(crane.applied.empty());
  muter.UnMute();
  EXPECT_TRUE(world.Logged("Unmute CraneControl"));
  // The track is unmuted before the second clip at 1.5 s, and this run ends just past that clip's
  // end at 2 s. The state is still Cutscene because the clip has stayInState set.
  world.RunFor(1);
  EXPECT_EQ(crane.controlState(), ControlState::Cutscene);
}

// A look-at clip from 0.2 s to 1.2 s bound to a character's eyes.
struct LookAtCutscene {
  // The extra fields are inserted right after the duration value, so clipFields must begin with a
  // comma.
  LookAtCutscene(test::GameTestWorld& world, const std::string& clipFields) {
    GameObject& face = world.Create("Face");
    eyes = &face.AddComponent<EyesLookAt>();
    director = &MakeDirector(world.Create("Cutscene"), ParseTimeline(R"({ "duration": 3,
      "tracks": [ { "type": "LookAtTrack", "name": "Look", "clips": [
        { "start": 0.2, "duration": 1)" + clipFields + "} ] } ] }"));
    director->SetGenericBinding(director->playableAsset()->FindTrack("Look"), eyes);
  }
  EyesLookAt* eyes = nullptr;
  PlayableDirector* director = nullptr;
};

TEST(CutsceneTracksSceneTest, ALookAtClipAimsTheEyesWhileItPlays) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  LookAtCutscene cutscene(world, R"(, "tempTargetTrans": "Cheese")");
  GameObject& cheese = world.Create("Cheese");
  cutscene.director->SetReferenceValue("Cheese", &cheese.transform());
  cutscene.director->Play();
  // At 0.5 s the clip is playing, and after one more second, at 1.5 s, it has ended.
  world.RunFor(0.5);
  EXPECT_EQ(cutscene.eyes->_timelineTempTarget.get(), &cheese.transform());
  world.RunFor(1);
  EXPECT_EQ(cutscene.eyes->_timelineTempTarget.get(), nullptr) << "released at the clip's end";
}

TEST(CutsceneTracksSceneTest, ALookAtClipByNameFindsTheActiveObjectOrSaysItCannot) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  // Both cutscenes share one world and use the same object names, so they are told apart by the
  // pointers each one holds, not by lookup.
  LookAtCutscene found(world, R"(, "tempTargetName": "Crate")");
  LookAtCutscene missing(world, R"(, "tempTargetName": "Kite")");
  GameObject& crate = world.Create("Crate");
  GameObject& away = world.Create("Old");
  // Gives the eyes an earlier target, so the null expected below shows that the failed lookup
  // cleared it and not merely that nothing was ever set.
  missing.eyes->SetTempLookAtTarget(&away.transform());
  found.director->Play();
  missing.director->Play();
  world.RunFor(0.5);
  EXPECT_EQ(found.eyes->tempTarget.get(), &crate.transform());
  EXPECT_EQ(missing.eyes->tempTarget.get(), nullptr);
  // By now the clip has been under the play head for about 0.3 s, or many frames, so a lookup
  // repeated on each of them would have logged far more than one message.
  EXPECT_EQ(world.LogCount("tempTarget object with name: 'Kite' could not be found, make sure it "
                           "is active and spelled correctly :)"),
            1u)
      << "once per play";
}

}  // namespace
}  // namespace velbrook::hoistling
