/*
 * Crates and a wrecking ball are grabbed, thrown, landed, slid and locked in place, and the tests
 * check which body weights, sounds and looks each stage leaves. HookRig supplies the hook, the
 * ground and the finger, and the objects react to its physics as frames run. The weight test walks
 * one crate through the whole cycle, so its stages depend on one another and must stay in order.
 * The sound tests count the effects now playing or watch the crate's own source, and therefore
 * wait for silence before they start anything new.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/CraneMovableCrate.h"
#include "tests/game/crane/HookRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::HookRig;

// The cases below fill this by position, so the order of the fields matters: {6, 0.5f, 0.05f, 4}
// is mass 6, drag 0.5, angular drag 0.05 and gravity scale 4.
struct Weights {
  float mass, drag, angularDrag, gravityScale;
};

Weights Of(const Rigidbody2D& body) {
  return {body.mass(), body.drag(), body.angularDrag(), body.gravityScale()};
}

// `when` names the stage in the failure message, since the same four checks run several times in
// one test.
void ExpectWeights(const Rigidbody2D& body, Weights expected, const char* when) {
  Weights w = Of(body);
  EXPECT_FLOAT_EQ(w.mass, expected.mass) << when;
  EXPECT_FLOAT_EQ(w.drag, expected.drag) << when;
  EXPECT_FLOAT_EQ(w.angularDrag, expected.angularDrag) << when;
  EXPECT_FLOAT_EQ(w.gravityScale, expected.gravityScale) << when;
}

struct ClassCase {
  const char* prefab;
  float eye;
  bool adjustWeights;
  Weights base, lifted, thrown;
};

class CrateWeightClasses : public ::testing::TestWithParam<ClassCase> {};

// Base weights on the ground, lifted ones at the grab, throw ones after the release, and the
// base ones again once it lands.
TEST_P(CrateWeightClasses, CycleBaseLiftedThrowAndBaseAgain) {
  const ClassCase& c = GetParam();
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.SpawnUnderHook(c.prefab, c.eye);
  auto* movable = crate.GetComponent<CraneMovableCrate>();
  auto* body = crate.GetComponent<Rigidbody2D>();
  // Written in all cases, so the table and not the prefab decides whether the weights change.
  movable->adjustWeights = c.adjustWeights;
  w.RunFrames(2);
  ExpectWeights(*body, c.base, "lying free");

  rig.FingerDown();
  ASSERT_TRUE(w.RunUntil([&] { return rig.Holds(crate); }, 60));
  // The finger has not rested a second yet: the hook keeps the load's weights of the grab.
  ExpectWeights(*body, c.lifted, "on the hook");

  w.RunFor(0.2);
  // Released from a little height, so that it comes down again.
  body->SetPosition(body->position() + Vector2(0, 0.6f));
  rig.FingerUp();
  // One frame is enough for the throw weights to be set and too short for the crate to land, which
  // would bring the base ones back.
  w.RunFrames(1);
  ExpectWeights(*body, c.thrown, "thrown");
  w.RunFor(1);
  ExpectWeights(*body, c.base, "landed");
}

INSTANTIATE_TEST_SUITE_P(
    BoxTypes, CrateWeightClasses,
    ::testing::Values(
        ClassCase{"crate_container",
                  0.57f,
                  true,
                  {1, 0, 0.5f, 1},
                  {6, 0.5f, 0.05f, 4},
                  {4, 0.5f, 0.5f, 1.3f}},
        ClassCase{"crate_wood",
                  0.42f,
                  true,
                  {0.7f, 0, 0.5f, 1},
                  {6, 0.5f, 0.05f, 4},
                  {2, 0.5f, 0.5f, 1.3f}},
        ClassCase{"crate_stone",
                  0.57f,
                  true,
                  {2, 0, 0.5f, 1},
                  {6, 0.5f, 0.05f, 4},
                  {5.5f, 0.5f, 0.5f, 2}},
        // Left alone, a non-adjustable crate keeps its weights through grab and release ...
        ClassCase{
            "crate_nonadjustable", 0.77f, false, {3, 0, 0.5f, 1}, {3, 0, 0.5f, 1}, {3, 0, 0.5f, 1}},
        // ... unless the scene sets adjustWeights.
        ClassCase{"crate_nonadjustable",
                  0.77f,
                  true,
                  {3, 0, 0.5f, 1},
                  {6, 0.5f, 0.05f, 4},
                  {4, 0.5f, 0.5f, 1.3f}}),
    [](const auto& info) {
      // crate_nonadjustable is listed with the flag off and on; the suffix keeps the two test
      // names apart.
      const ClassCase& c = info.param;
      return std::string(c.prefab) + (c.adjustWeights ? "_AdjustWeights" : "_KeepWeights");
    });

// Drops the crate from a little height onto the ground and lets it settle.
void Land(GameTestWorld& w, Rigidbody2D& body, float x) {
  // Other tests lay a crate at 0.5 over the ground, so 0.7 leaves a drop of about 0.2. The speed
  // is cleared so that earlier movement does not change the landing.
  body.SetPosition({x, HookRig::kGroundTop + 0.7f});
  body.SetVelocity({0, 0});
  w.RunFor(0.8);
}

TEST(CraneMovableCrateSceneTest, TwoTouchesWithinAShortWhileMakeOneKnock) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.Spawn("crate_container", {4, 0, 0});
  auto* body = crate.GetComponent<Rigidbody2D>();
  w.RunFor(1);
  Land(w, *body, 4);
  ASSERT_EQ(HookRig::EffectsPlaying(), 0) << "the knock of the first landing has ended";
  // Lifted clear of the ground and let go: it touches down again 0.11 s later.
  auto bounce = [&] {
    // With gravity at 9.81, falling 0.06 from rest takes sqrt(0.12 / 9.81), about 0.11 s, which
    // the eight frames cover; from much higher the crate would still be in the air when they end.
    body->SetPosition({4, body->position().y + 0.06f});
    body->SetVelocity({0, 0});
    w.RunFrames(8);
  };

  bounce();
  EXPECT_EQ(HookRig::EffectsPlaying(), 1);
  bounce();
  EXPECT_EQ(HookRig::EffectsPlaying(), 1) << "the second touch within 0.15 s stays silent";
  // Lets the knock end and the 0.15 s pass, so the next touch is judged afresh.
  w.RunFor(0.5);
  ASSERT_EQ(HookRig::EffectsPlaying(), 0);
  bounce();
  EXPECT_EQ(HookRig::EffectsPlaying(), 1) << "a later touch knocks again";
}

TEST(CraneMovableCrateSceneTest, SlidingScrapesUntilTheCrateStops) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.Spawn("crate_container", {-4, HookRig::kGroundTop + 0.5f, 0});
  auto* body = crate.GetComponent<Rigidbody2D>();
  // The scrape comes from the crate's own source and can be watched directly, without counting
  // effects.
  auto* slide = crate.GetComponent<AudioSource>();
  w.RunFor(1);
  ASSERT_FALSE(slide->isPlaying());

  body->SetVelocity({4, 0});
  w.RunFor(0.2);
  EXPECT_TRUE(slide->isPlaying());
  EXPECT_GT(slide->volume, 0);
  // Nothing pushes the crate after the first shove, so it slows down by itself; the scrape then
  // gets 0.3 s to stop.
  ASSERT_TRUE(w.RunUntil([&] { return glm::length(body->velocity()) < 0.1f; }, 300));
  w.RunFor(0.3);
  EXPECT_FALSE(slide->isPlaying()) << "a crate at rest is silent";
}

TEST(CraneMovableCrateSceneTest, LockedInPlaceItTurnsBlackAndSinksItsEye) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& crate = rig.Spawn("crate_container", {2, HookRig::kGroundTop + 0.5f, 0});
  w.RunFor(1);
  ASSERT_EQ(HookRig::EffectsPlaying(), 0);
  crate.GetComponent<CraneMovableCrate>()->LockInPlace({2, 1, 0}, 0);
  w.RunFrames(1);
  EXPECT_EQ(HookRig::EffectsPlaying(), 1) << "the place sound";
  // The place sound is checked after one frame, but the colour and the eye are given 0.6 s to
  // reach their end values.
  w.RunFor(0.6);
  EXPECT_EQ(crate.GetComponent<SpriteRenderer>()->color, Color::Black());
  EXPECT_NEAR(crate.transform().Find("LiftingEye")->localPosition().y, -0.75f, 1e-4);
  EXPECT_FALSE(crate.GetComponent<CraneMovableCrate>()->IsAvailable());
}

TEST(CraneMovableCrateSceneTest, AWreckingBallSwitchesBetweenPlayAndLockedPhysics) {
  GameTestWorld w;
  HookRig rig(w);
  GameObject& ball = rig.Spawn("wrecking_ball", {3, 0, 0});
  GameObject& crate = rig.Spawn("crate_container", {5, 0, 0});
  w.RunFrames(2);
  auto* ballBody = ball.GetComponent<Rigidbody2D>();
  // A crate gets mass 6 when the hook grabs it; the ball has it after two frames without being
  // touched.
  EXPECT_FLOAT_EQ(ballBody->mass(), 6) << "a ball takes its lifted weights at once";

  ball.GetComponent<CraneMovableCrate>()->SetLockedWreckingballPhysics();
  EXPECT_FLOAT_EQ(ballBody->mass(), 0.5f);
  // The ball has been falling since it was spawned, so locking has to clear its speed as well as
  // change its weights.
  EXPECT_EQ(ballBody->velocity(), Vector2(0, 0));
  ball.GetComponent<CraneMovableCrate>()->SetPlayWreckingballPhysics();
  EXPECT_FLOAT_EQ(ballBody->mass(), 6);

  crate.GetComponent<CraneMovableCrate>()->SetLockedWreckingballPhysics();
  // The call on a crate must leave it at its base mass of 1 and not give it the ball's locked 0.5.
  EXPECT_FLOAT_EQ(crate.GetComponent<Rigidbody2D>()->mass(), 1) << "only balls switch";
}

}  // namespace
}  // namespace velbrook::hoistling
