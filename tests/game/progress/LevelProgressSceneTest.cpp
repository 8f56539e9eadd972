/*
 * Tests how triggers complete a level's progress steps and when the intro and end cutscenes play.
 * The step tests load fixture scenes, attach counters to the manager's steps and fire triggers by
 * hand or through physics. The intro tests build a level in code, held inactive until it is
 * configured, and time how long the intro takes to start with different loader and flipper
 * settings. The last tests use the developer key to reach the end without triggers. Nearly all of
 * them depend on set-up being finished before the level's first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"
#include "game/progress/EnterProgressTrigger.h"
#include "game/progress/LevelProgressManager.h"
#include "game/progress/SimpleProgressTrigger.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// The object's name goes into both failure messages, so a report tells which lookup in a fixture
// scene went wrong.
template <class T>
T& Get(const std::string& object) {
  GameObject* g = GameObject::Find(object);
  EXPECT_NE(g, nullptr) << object;
  T* c = g ? g->GetComponent<T>() : nullptr;
  EXPECT_NE(c, nullptr) << object;
  return *c;
}

// Thirty seconds outlasts the checks that follow a cutscene's start, so a playing state is not
// lost because the cutscene has already ended.
std::shared_ptr<TimelineAsset> LongTimeline() {
  auto timeline = std::make_shared<TimelineAsset>();
  timeline->SetDuration(30);
  return timeline;
}

// Counts the completions of every step of the fixture's manager.
struct StepCounts {
  // The listeners keep a pointer to this object, so it must stay where it was built and still
  // exist whenever a step completes. Steps added to the manager later are not counted.
  explicit StepCounts(LevelProgressManager& manager) {
    counts.resize(manager.progressionSteps.size());
    for (size_t i = 0; i < counts.size(); ++i)
      manager.progressionSteps[i].onComplete.AddListener([this, i] { ++counts[i]; });
  }
  std::vector<int> counts;
};

// Both count lists are in step order, "AandB" first. TriggerB belongs to both steps, which is why
// firing it can complete two at once.
struct OrderCase {
  const char* what;
  std::vector<const char*> fired;
  // Completions of "AandB" and "BandC" after the last trigger fired, and after the one before.
  std::vector<int> before;
  std::vector<int> after;
};

class StepOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StepOrderTest, StepsCompleteWhenTheirLastTriggerFiresWhateverTheOrder) {
  const OrderCase& c = GetParam();
  test::GameTestWorld world;
  ASSERT_NE(world.LoadFixtureScene("progress/progress_goals"), nullptr);
  // Must come before the triggers fire, as completing the first step starts whatever timeline the
  // director holds then.
  Get<PlayableDirector>("WinCutscene").SetPlayableAsset(LongTimeline());
  StepCounts steps(Get<LevelProgressManager>("Progress"));
  // Stops one short of the end so that the counts can be checked just before the deciding trigger.
  // Each case must name at least one trigger, since the last is read with back().
  for (size_t i = 0; i + 1 < c.fired.size(); ++i) Get<SimpleProgressTrigger>(c.fired[i]).Trigger();
  EXPECT_EQ(steps.counts, c.before);
  Get<SimpleProgressTrigger>(c.fired.back()).Trigger();
  EXPECT_EQ(steps.counts, c.after);
  // The first step's cutscene plays exactly when that step has completed.
  bool played = Get<PlayableDirector>("WinCutscene").state() == DirectorState::Playing;
  // No frame has run since the trigger fired, so the cutscene has to start within the Trigger()
  // call itself.
  EXPECT_EQ(played, c.after[0] > 0);
  EXPECT_FALSE(world.Logged("ProgressManager not set on trigger!"));
}

// In "SharedLastOfBoth", A and C each leave a step waiting for B, so the counts go from {0, 0} to
// {1, 1} in one call. In the last case the first step is already complete after A and B, and the
// second B completes it again, from 1 to 2.
INSTANTIATE_TEST_SUITE_P(
    Orders, StepOrderTest,
    ::testing::Values(
        OrderCase{"AThenB", {"TriggerA", "TriggerB"}, {0, 0}, {1, 0}},
        OrderCase{"BThenA", {"TriggerB", "TriggerA"}, {0, 0}, {1, 0}},
        OrderCase{"SharedLastOfOneStep", {"TriggerC", "TriggerB"}, {0, 0}, {0, 1}},
        OrderCase{"SharedLastOfBoth", {"TriggerA", "TriggerC", "TriggerB"}, {0, 0}, {1, 1}},
        OrderCase{
            "FiringAgainCompletesAgain", {"TriggerA", "TriggerB", "TriggerB"}, {1, 0}, {2, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LevelProgressSceneTest, ATriggerOutsideEveryStepReportsAnErrorButStillRaisesItsEvent) {
  test::GameTestWorld world;
  ASSERT_NE(world.LoadFixtureScene("progress/progress_goals"), nullptr);
  StepCounts steps(Get<LevelProgressManager>("Progress"));
  auto& stray = Get<SimpleProgressTrigger>("Stray");
  int raised = 0;
  stray.OnTriggered.AddListener([&] { ++raised; });
  stray.Trigger();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(stray.TriggerDone);
  // Counted rather than only looked for, so a repeated error would fail too.
  EXPECT_EQ(world.LogCount("ProgressManager not set on trigger!"), 1u);
  EXPECT_EQ(steps.counts, (std::vector<int>{0, 0}));
}

TEST(LevelProgressSceneTest, AnEnterTriggerFiresOnceAndFreezesOnlyTheFirstTaggedObject) {
  test::GameTestWorld world;
  ASSERT_NE(world.LoadFixtureScene("progress/enter_trigger"), nullptr);
  StepCounts steps(Get<LevelProgressManager>("Progress"));
  auto& goal = Get<EnterProgressTrigger>("Goal");
  int raised = 0;
  goal.OnTriggered.AddListener([&] { ++raised; });
  auto& first = Get<Rigidbody2D>("FirstMouse");
  auto& second = Get<Rigidbody2D>("SecondMouse");

  // The untagged crate rests inside the area from the start without firing it.
  world.RunFor(0.3);
  EXPECT_EQ(raised, 0);
  // The physics step decides when the mouse arrives, so the test waits for the body to leave the
  // simulation instead of for a fixed time.
  ASSERT_TRUE(world.RunUntil([&] { return !first.simulated(); }, 240));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(steps.counts, (std::vector<int>{1}));
  // Kept for the last check: three seconds later the height must be the same, which shows that the
  // body no longer falls.
  const float frozenY = first.transform().position().y;
  EXPECT_GT(frozenY, 1.0f) << "frozen where it entered, not on the ground";

  world.RunFor(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(steps.counts, (std::vector<int>{1}));
  // The second mouse does reach the area but stays simulated, and the counts above have not moved,
  // so the trigger is spent after its first use.
  EXPECT_TRUE(second.simulated());
  EXPECT_LT(second.transform().position().y, 1.0f) << "the second mouse fell into the area";
  EXPECT_FLOAT_EQ(first.transform().position().y, frozenY);
}

// A level scene made in code: a flipper, an intro cutscene and the progress manager, brought to
// life together once the test has set them up.
struct CodeLevel {
  GameObject* root = nullptr;
  LevelObjectFlipper* flipper = nullptr;
  PlayableDirector* intro = nullptr;
  LevelProgressManager* progress = nullptr;

  explicit CodeLevel(test::GameTestWorld& world) {
    root = &world.Create("Level");
    // An inactive root keeps the components below it from waking while they are added. Tests can
    // then change their settings up to the call to Start().
    root->SetActive(false);
    flipper = &root->AddComponent<LevelObjectFlipper>();
    intro = &world.Create("Intro", root).AddComponent<PlayableDirector>();
    intro->SetPlayableAsset(LongTimeline());
    progress = &world.Create("Progress", root).AddComponent<LevelProgressManager>();
    progress->introTimeLine = intro;
  }
  void Start() { root->SetActive(true); }
  bool introPlaying() const { return intro->state() == DirectorState::Playing; }
};

LevelLoader& MakeLoader(test::GameTestWorld& world) {
  auto& loader = world.CreateWith<LevelLoader>("LevelLoader");
  // Gives the loader its first frame before any level exists, so the level finds it already
  // running.
  world.RunFrames(1);
  return loader;
}

// Runs until the intro plays and returns the seconds that took.
double SecondsUntilIntro(test::GameTestWorld& world, const CodeLevel& level) {
  // Gives up after 1200 frames, so an intro that never starts yields 20 seconds and fails the
  // caller's comparison instead of hanging. The division takes a frame as 1/60 s. An intro already
  // playing gives 0.
  int frames = 0;
  while (!level.introPlaying() && frames < 60 * 20) {
    world.RunFrames(1);
    ++frames;
  }
  return frames / 60.0;
}

TEST(LevelProgressSceneTest, WithoutALoaderTheIntroStartsAtOnce) {
  test::GameTestWorld world;
  CodeLevel level(world);
  level.Start();
  // Allows up to six frames for start-up, while the log line below confirms that the delay itself
  // was 0.
  EXPECT_LE(SecondsUntilIntro(world, level), 0.1);
  EXPECT_TRUE(world.Logged("delay timeline with 0 seconds"));
  EXPECT_TRUE(level.progress->timelineStarted);
}

TEST(LevelProgressSceneTest, TheIntroWaitsForTheLoaderToTakeTheFlipperThenItsDelay) {
  test::GameTestWorld world;
  LevelLoader& loader = MakeLoader(world);
  loader.delaySecondsForTimeline = 1.0f;
  CodeLevel level(world);
  // The flipper is taken on its first frame; until then the intro must not count down.
  level.flipper->SetEnabled(false);
  level.Start();
  // Twice the loader's delay. Had the countdown begun with the level, the intro would be playing
  // by now.
  world.RunFor(2);
  EXPECT_FALSE(level.introPlaying());
  EXPECT_FALSE(world.Logged("delay timeline with"));

  level.flipper->SetEnabled(true);
  const double seconds = SecondsUntilIntro(world, level);
  EXPECT_NEAR(seconds, 1.0, 0.1);
  EXPECT_TRUE(world.Logged("delay timeline with 1 seconds"));
  // The delay used and logged was 1, yet the loader holds 1.5 afterwards, so the value is changed
  // only once this level has read it.
  EXPECT_FLOAT_EQ(loader.delaySecondsForTimeline, 1.5f);
  EXPECT_FALSE(loader.levelChooserUpdated);
}

TEST(LevelProgressSceneTest, WithoutTheChooserCheckTheIntroDoesNotWaitForTheFlipper) {
  test::GameTestWorld world;
  LevelLoader& loader = MakeLoader(world);
  loader.delaySecondsForTimeline = 0.5f;
  CodeLevel level(world);
  // The flipper stays disabled for the whole test, so the loader never gets to take it. The intro
  // can only start because the check is off.
  level.flipper->SetEnabled(false);
  level.progress->checkLevelChooser = false;
  level.Start();
  EXPECT_NEAR(SecondsUntilIntro(world, level), 0.5, 0.1);
}

struct NoMouseholeCase {
  const char* what;
  bool fromLevelChooser;
};

class NoMouseholeDelayTest : public ::testing::TestWithParam<NoMouseholeCase> {};

// The flipper's value wins over both the loader's delay and the chooser's.
TEST_P(NoMouseholeDelayTest, TheLevelsOwnIntroDelayCountsFromTheMomentTheFlipperIsTaken) {
  test::GameTestWorld world;
  LevelLoader& loader = MakeLoader(world);
  loader.fromLevelChooser = GetParam().fromLevelChooser;
  CodeLevel level(world);
  // Set while the level is still inactive, so the value is there when the flipper has its first
  // frame.
  level.flipper->delaySecondsTimeLine_noMouseHole = 2;
  level.Start();
  // The flipper's first frame; the chooser's own animation is over at once.
  world.RunFrames(1);
  EXPECT_FALSE(level.introPlaying());
  // Set for both entries, though only the chooser's waits for it. The frame already run falls
  // within the 0.1 s tolerance.
  loader.LevelChooserTransitionReady = true;
  EXPECT_NEAR(SecondsUntilIntro(world, level), 2.0, 0.1);
  EXPECT_TRUE(world.Logged("delay timeline with 2 seconds"));
  EXPECT_TRUE(level.progress->secondsChangedExternally);
}

INSTANTIATE_TEST_SUITE_P(Entries, NoMouseholeDelayTest,
                         ::testing::Values(NoMouseholeCase{"ThroughTheMousehole", false},
                                           NoMouseholeCase{"FromTheLevelChooser", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(LevelProgressSceneTest, FromTheChooserTheIntroWaitsForTheChoosersAnimationThenItsDelay) {
  test::GameTestWorld world;
  LevelLoader& loader = MakeLoader(world);
  loader.fromLevelChooser = true;
  loader.introTimeLineDelay = 0.8f;
  CodeLevel level(world);
  level.Start();
  // Far longer than the 0.8 s delay, so an intro still not playing is waiting for the animation,
  // and the delay counts only from the flag set below.
  world.RunFor(3);
  EXPECT_FALSE(level.introPlaying());
  loader.LevelChooserTransitionReady = true;
  EXPECT_NEAR(SecondsUntilIntro(world, level), 0.8, 0.1);
  EXPECT_TRUE(world.Logged("delay timeline with 0.8 seconds"));
}

TEST(LevelProgressSceneTest, HoldingTheDeveloperKeyCompletesTheLastStepOnce) {
  test::GameTestWorld world;
  ASSERT_NE(world.LoadFixtureScene("progress/progress_goals"), nullptr);
  auto& manager = Get<LevelProgressManager>("Progress");
  StepCounts steps(manager);
  // Held over several frames, then released and pressed anew, so neither a long hold nor a second
  // press may complete the step twice. The first step stays at 0, as the key goes straight to the
  // last one.
  world.KeyDown(KeyCode::E);
  world.RunFrames(5);
  world.KeyUp(KeyCode::E);
  world.RunFrames(1);
  world.PressKey(KeyCode::E);
  world.RunFrames(3);
  EXPECT_EQ(steps.counts, (std::vector<int>{0, 1}));
  EXPECT_TRUE(manager.endTimeLineStarted);
}

TEST(LevelProgressSceneTest, WithoutStepsTheDeveloperKeyPlaysTheEndCutscene) {
  test::GameTestWorld world;
  GameObject& root = world.Create("Level");
  // Keeps the manager asleep until its end cutscene is assigned.
  root.SetActive(false);
  auto& end = world.Create("End", &root).AddComponent<PlayableDirector>();
  end.SetPlayableAsset(LongTimeline());
  auto& manager = root.AddComponent<LevelProgressManager>();
  manager.endTimeline = &end;
  root.SetActive(true);
  // Shows that the end cutscene does not start by itself, so the key press is what plays it.
  world.RunFrames(2);
  EXPECT_NE(end.state(), DirectorState::Playing);
  world.PressKey(KeyCode::E);
  world.RunFrames(2);
  EXPECT_EQ(end.state(), DirectorState::Playing);
  EXPECT_TRUE(manager.endTimeLineStarted);
}

}  // namespace
}  // namespace velbrook::hoistling
