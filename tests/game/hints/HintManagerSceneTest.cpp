/*
 * Checks when idle hints are given, by letting game time run and reading when probe cues fired.
 * Steps hold groups, groups hold pauses and cues, and the manager plays the groups of its active
 * step until that step is marked done. Touches, delays and stops are called on the manager
 * directly, with no input simulated. The last two tests put the same kind of groups straight into
 * HintHelp, which keeps its own step and idle time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "game/hints/HintActionStep.h"
#include "game/hints/HintHelp.h"
#include "game/hints/HintManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Notes when its cue runs and when it is stopped.
class CueProbe : public HintActionBase {
 public:
  // Game time of each run, so a test can check both how often the cue ran and how far apart.
  std::vector<float> done;
  int stopped = 0;
  void DoAction() override { done.push_back(Time::time()); }
  void StopAction() override { ++stopped; }
};

class HintManagerSceneTest : public ::testing::Test {
 protected:
  CueProbe& Cue(const std::string& name) { return world.CreateWith<CueProbe>(name); }

  // A step of one group running `cue` at once, with the given pause.
  HintActionStep& Step(const std::string& name, CueProbe* cue, float min = 5, float inc = 5,
                       float max = 15) {
    auto& step = world.CreateWith<HintActionStep>(name);
    HintActionGroup group;
    group.timeMin = min;
    group.timeIncrement = inc;
    group.timeMax = max;
    // Without a cue the group stays empty but keeps its pauses, which the test of bad data relies
    // on.
    if (cue) group.hintActions.push_back({0, cue});
    step.hintActionGroups.push_back(group);
    return step;
  }

  // A step's index is its place in this list. No frame runs here, so a test can still set fields
  // such as idleTime before the manager's first update.
  HintManager& Manager(std::vector<HintActionStep*> steps) {
    auto& manager = world.CreateWith<HintManager>("Hints");
    for (HintActionStep* s : steps) manager.hintActionSteps.push_back(s);
    return manager;
  }

  GameTestWorld world;
};

// A hint fires on the first frame after its pause ends, slightly late; rounding to tenths turns
// 15.02 into 15 so that whole seconds can be compared.
std::vector<float> Rounded(const std::vector<float>& times) {
  std::vector<float> out;
  for (float t : times) out.push_back(std::round(t * 10) / 10);
  return out;
}

// The first hint comes after the group's shortest pause; each later one waits longer, up to the
// longest pause.
TEST_F(HintManagerSceneTest, PausesGrowFromTheShortestToTheLongest) {
  CueProbe& cue = Cue("Cue");
  Manager({&Step("Step", &cue)});
  world.RunFor(50);
  // The pauses are 5, 10, 15 and again 15, the cap, which add up to 5, 15, 30 and 45. The next
  // hint would come at 60, after the run has ended.
  EXPECT_EQ(Rounded(cue.done), (std::vector<float>{5, 15, 30, 45}));
}

TEST_F(HintManagerSceneTest, ATouchHeldBlocksHintsAndItsReleaseRestartsTheIdleWait) {
  CueProbe& cue = Cue("Cue");
  HintManager& manager = Manager({&Step("Step", &cue)});
  manager.idleTime = 3;
  world.RunFor(1);
  manager.OnTouchDown();
  world.RunFor(10);
  EXPECT_TRUE(cue.done.empty());
  manager.OnTouchUp({0, 0, 0});
  // The hint comes 3 seconds after the release, sooner than the group's shortest pause of 5, so
  // the release restarts the idle wait and not the pause.
  world.RunFor(2.9);
  EXPECT_TRUE(cue.done.empty());
  world.RunFor(0.2);
  EXPECT_EQ(cue.done.size(), 1u);
}

TEST_F(HintManagerSceneTest, MarkingTheActiveStepDoneStopsItsCuesAndStartsTheNextAfresh) {
  CueProbe& first = Cue("First");
  CueProbe& second = Cue("Second");
  HintManager& manager = Manager({&Step("A", &first), &Step("B", &second, 2, 1, 4)});
  world.RunFor(6);
  ASSERT_EQ(first.done.size(), 1u);
  manager.SetStepDone(0);
  EXPECT_EQ(manager.hintStep, 1);
  // At least one stop is asked for, not exactly one, so stopping a cue more than once is allowed.
  EXPECT_GE(first.stopped, 1);
  EXPECT_TRUE(world.Logged("Hint - active hintIndex was changed from 0 to 1"));
  float changed = Time::time();
  world.RunFor(2.1);
  ASSERT_EQ(second.done.size(), 1u);
  // The new step's shortest pause of 2 counts from the change, not from the start of the scene or
  // the last hint.
  EXPECT_NEAR(second.done[0] - changed, 2, 0.05f);
  EXPECT_EQ(first.done.size(), 1u);
}

TEST_F(HintManagerSceneTest, AnIndexOutsideTheStepsIsReportedAndChangesNothing) {
  std::vector<HintActionStep*> steps;
  // Names built by appending: GCC 12 warns falsely about "S" + std::to_string(i) in release.
  for (int i = 0; i < 5; ++i) {
    std::string name = "S";
    name += std::to_string(i);
    steps.push_back(&Step(name, &Cue("C")));
  }
  HintManager& manager = Manager(steps);
  world.RunFrames(1);
  // With five steps the valid indices are 0 to 4, so 7 and -1 miss on either side.
  manager.SetStepDone(7);
  manager.SetStepActive(-1);
  EXPECT_TRUE(world.Logged(
      "Index 7 does not fit with the range of the hintActionSteps, so wont change anything"));
  EXPECT_EQ(manager.hintStep, 0);
  for (HintActionStep* s : steps) EXPECT_TRUE(s->isActive);
}

// Bad data is reported once and skipped: a step without groups gives way to the next step, a
// group without cues still keeps its pause, and a manager without steps switches itself off.
TEST_F(HintManagerSceneTest, EmptyStepsAndGroupsAreReportedOnceAndSkipped) {
  auto& empty = world.CreateWith<HintActionStep>("Empty");
  HintManager& manager = Manager({&empty, &Step("Silent", nullptr)});
  world.RunFor(40);
  EXPECT_EQ(manager.hintStep, 1);
  EXPECT_EQ(world.LogCount("has no hint groups, so it is skipped"), 1u);
  EXPECT_EQ(world.LogCount("Hint group has no hint actions"), 1u);
  // The silent group still goes through its pauses: hints fall at 5, 15 and 30 seconds, and the
  // fourth at 45 lies beyond the 40 that are run. Its missing cues are reported for the first of
  // the three only.
  EXPECT_EQ(world.LogCount("HINT!!"), 3u);

  auto& bare = world.CreateWith<HintManager>("Bare");
  world.RunFrames(1);
  EXPECT_FALSE(bare.gameObject().activeSelf());
}

TEST_F(HintManagerSceneTest, StopAllHintsEndsIdleHintsForTheScene) {
  CueProbe& cue = Cue("Cue");
  HintManager& manager = Manager({&Step("Step", &cue)});
  world.RunFor(6);
  manager.StopAllHints();
  EXPECT_TRUE(manager.noActiveSteps);
  EXPECT_GE(cue.stopped, 1);
  world.RunFor(30);
  // Without the stop the second hint would have come at 15 seconds, well inside this run.
  EXPECT_EQ(cue.done.size(), 1u);
}

TEST_F(HintManagerSceneTest, DelayHintsGivesAFreshPauseWithoutGrowingIt) {
  CueProbe& cue = Cue("Cue");
  HintManager& manager = Manager({&Step("Step", &cue)});
  world.RunFor(4);
  // The hint was due at 5 seconds. Delayed at 4, it comes 5 seconds later, at 9; a pause that had
  // grown would be 10 and fail the last check.
  manager.DelayHints();
  world.RunFor(4.9);
  EXPECT_TRUE(cue.done.empty());
  world.RunFor(0.2);
  EXPECT_EQ(cue.done.size(), 1u);
}

// A new step starts from the first group; the same step keeps its place.
TEST_F(HintManagerSceneTest, HintHelpRestartsItsGroupsOnlyWhenTheStepChanges) {
  auto& help = world.CreateWith<HintHelp>("Help");
  help.hintIndex = 2;
  // Step 0 is the one already active, so this call must leave hintIndex at 2.
  help.SetHintStep(0);
  EXPECT_EQ(help.hintIndex, 2);
  help.SetHintStep(1);
  EXPECT_EQ(help.hintIndex, 0);
  EXPECT_EQ(help.hintStep, 1);
}

TEST_F(HintManagerSceneTest, HintHelpGivesAHintAfterItsIdleTimeAndATouchStopsIt) {
  CueProbe& cue = Cue("Cue");
  auto& help = world.CreateWith<HintHelp>("Help");
  HintActionGroup group;
  group.timeMin = 4;
  group.hintActions.push_back({0, &cue});
  help.hintActionGroups.push_back(group);
  // The idle time is left at its default of about 10 seconds. The group's pause of 4 is over long
  // before that, so it is the idle time that decides when the hint comes.
  world.RunFor(10.1);
  ASSERT_EQ(cue.done.size(), 1u);
  help.OnTouchDown();
  EXPECT_EQ(cue.stopped, 1);
  help.OnTouchUp({0, 0, 0});
  world.RunFor(9.9);
  // The touch put the wait back to zero: the second hint needs the full 10 seconds after the
  // release.
  EXPECT_EQ(cue.done.size(), 1u);
  world.RunFor(0.2);
  EXPECT_EQ(cue.done.size(), 2u);
}

}  // namespace
}  // namespace velbrook::hoistling
