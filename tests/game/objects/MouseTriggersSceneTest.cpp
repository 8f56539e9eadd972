/*
 * Scene tests for areas that catch a character and move it to a spot, or put a mouse into a given
 * state. A rig builds the area, OneStep ties its trigger to a progress manager and counts
 * completions, and a character is then brought in. Catch and arrival are separate moments:
 * isActive turns false and the body leaves the physics at the catch, while the step completes on
 * arrival. The tests therefore wait for the catch first and then run for a travel time worked out
 * from distance and speed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/reflection/Json.h"
#include "game/objects/CharacterStandTrigger.h"
#include "game/objects/MouseStandTrigger.h"
#include "game/objects/MouseStateTrigger.h"
#include "game/objects/MouseWaterTrigger.h"
#include "game/progress/LevelProgressManager.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::MakeGround;
using testing::MouseParts;
using testing::SpawnPrefab;

// A level progress manager with one step made of `trigger`; counts the step's completions.
struct OneStep {
  // The listener keeps this object's address and the manager keeps the trigger's, so both must
  // stay in place while the world runs.
  OneStep(GameTestWorld& w, ProgressTrigger& trigger) {
    manager = &w.CreateWith<LevelProgressManager>("Progress");
    manager->checkLevelChooser = false;
    ProgressionStep step;
    step.name = "goal";
    step.triggers.push_back(&trigger);
    manager->progressionSteps.push_back(std::move(step));
    // Listeners added at run time stay with the event they were added to, so after the copy.
    manager->progressionSteps.back().onComplete.AddListener([this] { ++completions; });
    // Hands the trigger its manager, through which its completion is counted. A trigger left
    // without this step logs an error on arrival instead.
    trigger.Init(manager);
  }
  LevelProgressManager* manager = nullptr;
  int completions = 0;
};

// Compares all three axes at once, with a tolerance of a thousandth of a unit for the rounding of
// a timed move.
bool Near(Vector3 a, Vector3 b) {
  return glm::distance(a, b) < 1e-3f;
}

// The goal spot prefab at x = 2 on ground whose top is 0: its area spans x 1 to 3, its spot is
// at x = 1.55.
struct GoalRig {
  // Leaves the trigger without a progress manager; a test that counts completions adds a OneStep
  // itself.
  explicit GoalRig(GameTestWorld& world) : w(world) {
    MakeGround(w);
    GameObject& goal = SpawnPrefab("goal_spot", {2, 0, 0});
    trigger = goal.GetComponent<MouseStandTrigger>();
    spot = trigger->mouseTarget.get();
  }
  GameTestWorld& w;
  MouseStandTrigger* trigger = nullptr;
  Transform* spot = nullptr;
};

TEST(MouseTriggersSceneTest, AMouseRestingOnTheGoalRunsToItsSpotStandsAndTheGoalIsReachedOnce) {
  GameTestWorld w;
  GoalRig goal(w);
  OneStep progress(w, *goal.trigger);
  MouseParts m(SpawnPrefab("mouse", {2.6f, 0, 0}));
  // Waits for the catch, not for the arrival: the mouse has still to turn and run when isActive
  // goes false.
  ASSERT_TRUE(w.RunUntil([&] { return !goal.trigger->isActive; }, 10));

  // It came to rest right of the spot, so it runs to the left, mirrored.
  ASSERT_FALSE(goal.trigger->isActive);
  EXPECT_EQ(m.state(), MouseState::Animating);
  EXPECT_FALSE(m.body->simulated());
  EXPECT_EQ(m.object.transform().localScale(), Vector3(-1, 1, 1));
  EXPECT_TRUE(m.BaseStateIs("Mouse_Run_01"));
  EXPECT_EQ(progress.completions, 0) << "the goal is reached on arrival";

  // Turn 0.25 s, then 1.05 units at 5 per second.
  w.RunFor(0.25 + 1.05 / 5 + 0.05);
  EXPECT_TRUE(Near(m.object.transform().position(), goal.spot->position()));
  EXPECT_EQ(m.object.transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(m.state(), MouseState::Standing);
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim_idle_1"));
  EXPECT_TRUE(goal.trigger->TriggerDone);
  EXPECT_EQ(progress.completions, 1);

  // Back in the physics and still inside the area: no second time.
  m.body->SetSimulated(true);
  w.RunFor(1);
  EXPECT_EQ(progress.completions, 1);
  EXPECT_EQ(m.state(), MouseState::Standing);
}

TEST(MouseTriggersSceneTest, AMouseLeftOfItsSpotRunsRightUnmirrored) {
  GameTestWorld w;
  GoalRig goal(w);
  MouseParts m(SpawnPrefab("mouse", {1.2f, 0, 0}));
  ASSERT_TRUE(w.RunUntil([&] { return !goal.trigger->isActive; }, 10));
  EXPECT_EQ(m.object.transform().localScale(), Vector3(1, 1, 1));
  // From 1.2 to 1.55 is 0.35 units, so 0.07 s of running after the 0.25 s turn, plus slack.
  w.RunFor(0.25 + 0.35 / 5 + 0.05);
  EXPECT_TRUE(Near(m.object.transform().position(), goal.spot->position()));
  // No OneStep was made here, so the trigger has no manager; it reports that, and the mouse still
  // gets to its spot.
  EXPECT_TRUE(w.Logged("ProgressManager not set on trigger!"));
}

TEST(MouseTriggersSceneTest, AMouseTooFastForTheGoalPassesUntilItSlowsDown) {
  GameTestWorld w;
  GoalRig goal(w);
  goal.trigger->maxMouseVelocity = 0.5f;
  MouseParts m(SpawnPrefab("mouse", {1.3f, 0.6f, 0}));
  m.Float();
  // Both the mouse's own drag value and the body's are cleared, or the speed would decay below the
  // limit by itself.
  m.mouse->linearDrag = 0;
  m.body->SetDrag(0);
  // Its first frame stands the mouse still, so it is set moving after that.
  w.RunFrames(1);
  m.body->SetVelocity({0.6f, 0});
  // At 0.6 the mouse goes 0.3 units, from x = 1.3 to 1.6, and so stays within the area's 1 to 3.
  // Its speed is the reason it is not caught.
  w.RunFor(0.5);
  EXPECT_TRUE(goal.trigger->isActive);
  EXPECT_NE(m.state(), MouseState::Animating);

  // Exactly the limit, and it is caught, so this limit is inclusive, unlike maxVelocity on the
  // crate contacts.
  m.body->SetVelocity({0.5f, 0});
  w.RunFrames(2);
  EXPECT_FALSE(goal.trigger->isActive);
  EXPECT_EQ(m.state(), MouseState::Animating);
}

TEST(MouseTriggersSceneTest, OnlyTheMouseCountsForTheGoal) {
  GameTestWorld w;
  GoalRig goal(w);
  GameObject& crate = SpawnPrefab("crate_container", {2, 0.5f, 0});
  w.RunFor(1);
  EXPECT_TRUE(goal.trigger->isActive);
  // A catch would have switched the body's simulation off.
  EXPECT_TRUE(crate.GetComponent<Rigidbody2D>()->simulated());
}

TEST(MouseTriggersSceneTest, AMouseFallingIntoTheWaterTriggerDigsItsWayToTheSpotBeside) {
  GameTestWorld w;
  MakeGround(w);
  // High above the ground, so the mouse is still in the air when it falls in.
  GameObject& water = SpawnPrefab("water_trigger", {0, 3, 0});
  auto* trigger = water.GetComponent<MouseWaterTrigger>();
  OneStep progress(w, *trigger);
  Transform* spot = trigger->mouseTarget.get();
  MouseParts m(SpawnPrefab("mouse", {0, 4.5f, 0}));
  w.RunFrames(1);
  // Set after the first frame, because that frame stands the mouse still and would undo the state.
  m.mouse->GoToMouseState(MouseState::InAir);
  ASSERT_TRUE(w.RunUntil([&] { return !trigger->isActive; }, 120));
  EXPECT_FALSE(m.body->simulated());
  EXPECT_EQ(m.state(), MouseState::InAir) << "its state is left alone";
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim_dig_up"));

  // Measured at the catch, since where the fall is stopped depends on the physics steps.
  float distance = glm::distance(m.object.transform().position(), spot->position());
  // Half a second first, then half a second a unit: a distance of 2 would take 1.5 s, plus 0.05 s
  // of slack.
  w.RunFor(0.5 + distance * 0.5 + 0.05);
  EXPECT_TRUE(Near(m.object.transform().position(), spot->position()));
  EXPECT_FALSE(m.body->simulated());
  EXPECT_EQ(progress.completions, 1);
  w.RunFor(1);
  EXPECT_EQ(progress.completions, 1);
}

// A second character: tagged "Vuraduzid", its animator on a child.
struct SkaterRig {
  explicit SkaterRig(GameTestWorld& w) : object(w.Create("Vuraduzid")) {
    object.SetTag("Vuraduzid");
    body = &object.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    object.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
    GameObject& look = w.Create("Look", &object);
    animator = &look.AddComponent<Animator>();
    std::string error;
    auto data =
        ParseJson(R"({ "layers": [ { "name": "Base", "defaultState": "Tov_Anim_Vuraduzid_Idle",
        "states": [ { "name": "Tov_Anim_Vuraduzid_Idle" },
                    { "name": "Tov_Anim_Vuraduzid_Skate_Stride" },
                    { "name": "Mouse_Run_01" }, { "name": "mouse_tAnim_idle_1" } ] } ] })",
                  &error);
    LoadContext ctx("skater");
    animator->SetRuntimeAnimatorController(AnimatorController::FromJson(*data, ctx));
    info = &object.AddComponent<CharacterInfo>();
    info->character = Character::VEVORODIV;
    // The animator is on the child, so the character info has to point there and not at the root.
    info->animationObject = &look;
  }
  bool Plays(const char* state) const {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  GameObject& object;
  Rigidbody2D* body = nullptr;
  Animator* animator = nullptr;
  CharacterInfo* info = nullptr;
};

TEST(MouseTriggersSceneTest, TheSecondCharacterSkatesToItsGoalAndAMouseDoesNotFireIt) {
  GameTestWorld w;
  GameObject& area = w.Create("Goal Area");
  area.AddComponent<BoxCollider2D>().SetSize({4, 2});
  area.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& trigger = area.AddComponent<CharacterStandTrigger>();
  GameObject& spot = w.Create("Spot", &area);
  // The area reaches x = 2, so the spot lies outside it and the skater has to leave the area to
  // arrive.
  spot.transform().SetLocalPosition({3, 0, 0});
  trigger.moveTarget = &spot.transform();
  trigger.maxVelocity = 0.2f;
  trigger.triggerTag = "Vuraduzid";
  OneStep progress(w, trigger);

  // Floating inside the area, which spans x -2 to 2 and y -1 to 1, so only its tag can keep it
  // from being caught.
  MouseParts m(SpawnPrefab("mouse", {-1, -0.3f, 0}));
  m.Float();
  w.RunFor(0.5);
  ASSERT_TRUE(trigger.isActive) << "the tag decides";

  SkaterRig skater(w);
  skater.object.transform().SetPosition({0.5f, 0, 0});
  // Below maxVelocity of 0.2 but not zero, so the check further down that the velocity is cleared
  // means something.
  skater.body->SetVelocity({0.15f, 0});
  w.RunFrames(2);
  ASSERT_FALSE(trigger.isActive);
  EXPECT_FALSE(skater.body->simulated());
  EXPECT_EQ(skater.body->velocity(), Vector2(0, 0));
  EXPECT_TRUE(skater.Plays("Tov_Anim_Vuraduzid_Skate_Stride"));

  float distance = glm::distance(skater.object.transform().position(), spot.transform().position());
  // About 2.5 units at 3 per second is 0.83 s, or 1.08 s with the turn. This stops 0.1 s short of
  // arrival, and the next run ends 0.05 s past it.
  w.RunFor(0.25 + distance / 3 - 0.1);
  EXPECT_EQ(progress.completions, 0) << "still on the way";
  w.RunFor(0.15);
  EXPECT_TRUE(Near(skater.object.transform().position(), spot.transform().position()));
  EXPECT_TRUE(skater.Plays("Tov_Anim_Vuraduzid_Idle"));
  EXPECT_EQ(progress.completions, 1);
}

TEST(MouseTriggersSceneTest, AMouseStateAreaPutsAMouseEnteringItIntoItsState) {
  GameTestWorld w;
  GameObject& area = w.Create("State Area");
  area.transform().SetPosition({2, 0, 0});
  area.AddComponent<BoxCollider2D>().SetSize({1, 3});
  area.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  area.AddComponent<MouseStateTrigger>().mouseState = MouseState::Moving;
  MouseParts m(SpawnPrefab("mouse", {0, -0.3f, 0}));
  m.Float();
  w.RunFrames(1);
  // InAir turns wall checking on and differs from the area's state, so both changes can be seen
  // when the mouse enters.
  m.mouse->GoToMouseState(MouseState::InAir);
  ASSERT_TRUE(m.mouse->checkForWallHitting);
  // The area begins at x = 1.5, so at 4 units per second the mouse gets there in less than 0.4 s.
  m.body->SetVelocity({4, 0});
  ASSERT_TRUE(w.RunUntil([&] { return m.state() == MouseState::Moving; }, 60));
  // The Moving state shows the idle animation here, so the state and the animation are checked
  // separately.
  EXPECT_TRUE(m.BaseStateIs("mouse_tAnim_idle_1"));
  EXPECT_FALSE(m.mouse->checkForWallHitting);
}

}  // namespace
}  // namespace velbrook::hoistling
