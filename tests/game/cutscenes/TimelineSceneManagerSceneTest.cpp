#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/cutscenes/OverrideSkipSpeed.h"
#include "game/cutscenes/SkipButton.h"
#include "game/cutscenes/StopOtherTimelines.h"
#include "game/cutscenes/TimelineSceneManager.h"
#include "game/input/SwitchControls.h"
#include "tests/game/cutscenes/CutsceneTestKit.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// The timeline has no tracks, so only its length matters. std::to_string writes 60 as 60.000000,
// which is a valid JSON number.
std::shared_ptr<TimelineAsset> Empty(double seconds) {
  return ParseTimeline(R"({ "duration": )" + std::to_string(seconds) + R"(, "tracks": [] })");
}

// The tests call this before they build a Rig, so that the button already exists when the manager
// starts.
SkipButton& MakeSkipButton(test::GameTestWorld& world) {
  EXPECT_NE(world.LoadFixtureScene("cutscenes/skip_button"), nullptr);
  SkipButton* button = TimelineSceneManager::FindSkipButton();
  EXPECT_NE(button, nullptr);
  return *button;
}

bool Shown(const SkipButton& button) {
  return button.gameObject().activeSelf();
}
bool SoundPlaying(const SkipButton& button) {
  return button.skipSource->isPlaying();
}

// The prefab's button sits at the bottom right of a 1280 x 720 screen.
constexpr float kButtonX = 1180;
// The y axis counts up from the bottom edge, so 100 is near the bottom, and x lies 1280 - 1180 =
// 100 pixels in from the right.
constexpr float kButtonY = 100;

struct Rig {
  TimelineSceneManager* manager = nullptr;
  GameObject* root = nullptr;

  // Without a scene the rig goes into the world's own one. Passing a scene places a second manager
  // apart from the first.
  Rig(test::GameTestWorld& world, Scene* scene = nullptr) {
    root = scene ? &GameObject::Create("CutsceneRig", scene) : &world.Create("CutsceneRig");
    manager = &root->AddComponent<TimelineSceneManager>();
  }
  // The object is created in root's scene and hung below root, so a rig in a second scene keeps
  // its cutscenes there and they go away together with root.
  PlayableDirector& Add(const std::string& name, double seconds) {
    GameObject& g = GameObject::Create(name, root->scene());
    g.transform().SetParent(&root->transform(), false);
    return MakeDirector(g, Empty(seconds));
  }
};

TEST(TimelineSceneManagerSceneTest, HoldingTheSkipButtonRunsEveryPlayingCutsceneFast) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Rig rig(world);
  PlayableDirector& plain = rig.Add("Plain", 60);
  PlayableDirector& overridden = rig.Add("Overridden", 60);
  overridden.gameObject().AddComponent<OverrideSkipSpeed>().overrideSkipSpeed = 4;
  PlayableDirector& idle = rig.Add("Idle", 60);
  world.RunFrames(1);
  EXPECT_FALSE(Shown(button));

  plain.Play();
  overridden.Play();
  world.RunFor(0.6);
  ASSERT_TRUE(Shown(button));
  EXPECT_TRUE(rig.manager->playingTimeline);

  world.Touch().Down(kButtonX, kButtonY);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(plain.GetSpeed(), 10);
  EXPECT_DOUBLE_EQ(overridden.GetSpeed(), 4);
  EXPECT_EQ(idle.state(), DirectorState::Stopped);
  EXPECT_TRUE(SoundPlaying(button));
  const double skipped = plain.time();
  world.RunFor(1);
  EXPECT_NEAR(plain.time() - skipped, 10, 0.2);

  world.Touch().Up(kButtonX, kButtonY);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(plain.GetSpeed(), 1);
  EXPECT_DOUBLE_EQ(overridden.GetSpeed(), 1);
  EXPECT_FALSE(SoundPlaying(button));
}

TEST(TimelineSceneManagerSceneTest, TheKeyFSkipsWhileACutscenePlays) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Rig rig(world);
  PlayableDirector& cutscene = rig.Add("Cutscene", 60);
  world.RunFrames(1);
  cutscene.Play();
  world.RunFrames(2);
  world.KeyDown(KeyCode::F);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 10);
  EXPECT_TRUE(SoundPlaying(button));
  world.KeyUp(KeyCode::F);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 1);
  EXPECT_FALSE(SoundPlaying(button));
}

TEST(TimelineSceneManagerSceneTest, TheDirectionPadsRightRunsTheCutsceneFastWhileHeld) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  world.CreateWith<SwitchControls>("SwitchControls");
  Rig rig(world);
  PlayableDirector& cutscene = rig.Add("Cutscene", 60);
  world.RunFrames(1);
  cutscene.Play();
  world.RunFrames(2);
  InputEvent pad;
  pad.type = InputEventType::GamepadButtonDown;
  pad.id = int(GamepadButton::DpadRight);
  world.Queue(pad);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 10);
  pad.type = InputEventType::GamepadButtonUp;
  world.Queue(pad);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 1);
}

TEST(TimelineSceneManagerSceneTest, WithoutAPlayingCutsceneSkippingDoesNothing) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Rig rig(world);
  PlayableDirector& cutscene = rig.Add("Cutscene", 60);
  world.RunFrames(1);
  world.KeyDown(KeyCode::F);
  world.RunFrames(2);
  rig.manager->SpeedUpTimelines();
  EXPECT_FALSE(SoundPlaying(button));
  world.KeyUp(KeyCode::F);
  world.RunFrames(1);
  cutscene.Play();
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 1);
}

// Held through the end of one cutscene into the next (the closing cutscene, then the next
// level's intro), the key or the button keeps skipping.
TEST(TimelineSceneManagerSceneTest, AHeldSkipRunsACutsceneThatStartsMeanwhileFast) {
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "button" : "key F");
    test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
    SkipButton& button = MakeSkipButton(world);
    Rig rig(world);
    PlayableDirector& first = rig.Add("First", 60);
    PlayableDirector& next = rig.Add("Next", 60);
    world.RunFrames(1);
    first.Play();
    world.RunFor(0.6);
    if (byButton) {
      world.Touch().Down(kButtonX, kButtonY);
    } else {
      world.KeyDown(KeyCode::F);
    }
    world.RunFrames(2);
    next.Play();
    world.RunFrames(2);
    EXPECT_DOUBLE_EQ(next.GetSpeed(), 10);
    EXPECT_TRUE(SoundPlaying(button));
  }
}

// One quick tap on the button skips the cutscenes to their end, at the skip speed, and the
// button leaves with them.
TEST(TimelineSceneManagerSceneTest, ATapOnTheButtonSkipsTheCutscenesToTheirEnd) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Rig rig(world);
  PlayableDirector& cutscene = rig.Add("Cutscene", 20);
  world.RunFrames(1);
  cutscene.Play();
  world.RunFor(0.6);
  world.Touch().Down(kButtonX, kButtonY);
  world.RunFrames(1);
  world.Touch().Up(kButtonX, kButtonY);
  world.RunFrames(2);
  EXPECT_DOUBLE_EQ(cutscene.GetSpeed(), 10);
  EXPECT_TRUE(SoundPlaying(button));
  world.RunFor(2.1);
  EXPECT_EQ(cutscene.state(), DirectorState::Stopped);
  EXPECT_FALSE(rig.manager->playingTimeline);
  EXPECT_FALSE(SoundPlaying(button));
  world.RunFor(0.5);
  EXPECT_FALSE(Shown(button));
}

TEST(TimelineSceneManagerSceneTest, TheButtonHidesWhenTheLastSkippableCutsceneEnds) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Rig rig(world);
  PlayableDirector& shortOne = rig.Add("Short", 1);
  PlayableDirector& longOne = rig.Add("Long", 2);
  PlayableDirector& unskippable = rig.Add("Unskippable", 5);
  rig.manager->noSkipTimeline.emplace_back(&unskippable);
  world.RunFrames(1);

  unskippable.Play();
  world.RunFor(0.6);
  EXPECT_FALSE(Shown(button)) << "a cutscene that cannot be skipped shows no button";

  shortOne.Play();
  longOne.Play();
  world.RunFor(1.5);
  EXPECT_TRUE(Shown(button));
  world.RunFor(1);
  EXPECT_EQ(longOne.state(), DirectorState::Stopped);
  EXPECT_EQ(unskippable.state(), DirectorState::Playing);
  EXPECT_FALSE(Shown(button)) << "the unskippable cutscene does not hold it";
  EXPECT_FALSE(rig.manager->playingTimeline);
}

TEST(TimelineSceneManagerSceneTest, WithTwoManagersTheButtonStaysUntilNeitherPlays) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Scene& other = world.engine().scenes().CreateScene("OtherLevel");
  Rig first(world);
  Rig second(world, &other);
  PlayableDirector& firstCutscene = first.Add("FirstCutscene", 1);
  PlayableDirector& secondCutscene = second.Add("SecondCutscene", 3);
  world.RunFrames(1);
  firstCutscene.Play();
  secondCutscene.Play();
  world.RunFor(1.5);
  EXPECT_EQ(firstCutscene.state(), DirectorState::Stopped);
  EXPECT_TRUE(Shown(button));
  world.RunFor(2);
  EXPECT_EQ(secondCutscene.state(), DirectorState::Stopped);
  EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(first.manager->playingTimeline);
  EXPECT_FALSE(second.manager->playingTimeline);
}

TEST(TimelineSceneManagerSceneTest, AManagerGoneWhileAnotherPlaysLeavesTheButtonShown) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  SkipButton& button = MakeSkipButton(world);
  Scene& other = world.engine().scenes().CreateScene("OtherLevel");
  Rig first(world);
  Rig second(world, &other);
  PlayableDirector& firstCutscene = first.Add("FirstCutscene", 10);
  PlayableDirector& secondCutscene = second.Add("SecondCutscene", 10);
  world.RunFrames(1);
  firstCutscene.Play();
  secondCutscene.Play();
  world.RunFor(0.6);
  Destroy(first.root);
  world.RunFor(0.5);
  EXPECT_TRUE(Shown(button));
  Destroy(second.root);
  world.RunFor(0.5);
  EXPECT_FALSE(Shown(button));
}

TEST(TimelineSceneManagerSceneTest,
     CharacterGroupsFallBackToTaggedObjectsAndOtherGroupsKeepTheirBindings) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  ControlStateProbe& crane = MakeCharacter(world.Create("TheCrane"), "Crane");
  ControlStateProbe& mouse = MakeCharacter(world.Create("TheMouse"), "Mouse");
  ControlStateProbe& prop = MakeCharacter(world.Create("Prop"), "Untagged");
  Rig rig(world);
  GameObject& holder = world.Create("Cutscene", rig.root);
  holder.SetActive(false);
  PlayableDirector& director = MakeDirector(holder, ParseTimeline(R"({ "duration": 2, "tracks": [
    { "type": "GroupTrack", "name": "Crane", "children": [
      { "type": "ControlStateTrack", "name": "Lock", "clips": [
        { "start": 0, "duration": 1, "controlState": "Locked", "stayInState": true } ] } ] },
    { "type": "GroupTrack", "name": "Props", "children": [
      { "type": "ControlStateTrack", "name": "PropLock", "clips": [
        { "start": 0, "duration": 1, "controlState": "OnlyPhysics", "stayInState": true } ] } ] }
  ] })"));
  director.sceneBindings["Props/PropLock"].target = &prop.gameObject();
  holder.SetActive(true);
  world.RunFrames(1);
  director.Play();
  world.RunFor(0.5);
  EXPECT_EQ(crane.controlState(), ControlState::Locked);
  EXPECT_EQ(prop.controlState(), ControlState::OnlyPhysics);
  EXPECT_TRUE(mouse.applied.empty()) << "a cutscene without a Mouse group leaves the mouse alone";
}

struct StopCase {
  const char* what;
  StopType stopType;
  // Whether a director missing from directorsToStop is stopped too: yes for ALL, no for SPECIFIC.
  bool bystanderStops;
};

class StopOthersTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopOthersTest, PlayingACutsceneStopsTheOthers) {
  const StopCase& c = GetParam();
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  GameObject& rig = world.Create("CutsceneRig");
  rig.AddComponent<TimelineSceneManager>();
  auto timeline = ParseTimeline(R"({ "duration": 10, "tracks": [] })");
  PlayableDirector& listed = MakeDirector(world.Create("Listed", &rig), timeline);
  PlayableDirector& bystander = MakeDirector(world.Create("Bystander", &rig), timeline);
  GameObject& holder = world.Create("Winner", &rig);
  PlayableDirector& winner = MakeDirector(holder, timeline);
  auto& stopper = holder.AddComponent<StopOtherTimelines>();
  stopper.stopType = c.stopType;
  stopper.directorsToStop.emplace_back(&listed);
  world.RunFrames(1);
  listed.Play();
  bystander.Play();
  world.RunFrames(1);
  winner.Play();
  EXPECT_EQ(listed.state(), DirectorState::Stopped);
  EXPECT_EQ(bystander.state() == DirectorState::Stopped, c.bystanderStops);
  EXPECT_EQ(winner.state(), DirectorState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Types, StopOthersTest,
                         ::testing::Values(StopCase{"All", StopType::ALL, true},
                                           StopCase{"Specific", StopType::SPECIFIC, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CutsceneTracksSceneTest, StoppingAllOthersWithoutAManagerInTheSceneIsReported) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterCutsceneProbes}}};
  Scene& other = world.engine().scenes().CreateScene("OtherLevel");
  GameObject::Create("CutsceneRig", &other).AddComponent<TimelineSceneManager>();
  auto timeline = ParseTimeline(R"({ "duration": 10, "tracks": [] })");
  PlayableDirector& bystander = MakeDirector(world.Create("Bystander"), timeline);
  GameObject& holder = world.Create("Winner");
  PlayableDirector& winner = MakeDirector(holder, timeline);
  holder.AddComponent<StopOtherTimelines>();
  world.RunFrames(1);
  EXPECT_TRUE(world.Logged("Could not find a TimelineSceneManager in the scene: TestScene"));
  bystander.Play();
  winner.Play();
  world.RunFrames(1);
  EXPECT_EQ(bystander.state(), DirectorState::Playing);
}

}  // namespace
}  // namespace velbrook::hoistling
