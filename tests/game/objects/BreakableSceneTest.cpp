/*
 * Breakable objects are hit here at chosen speeds, by chosen tags and at chosen times, and the
 * tests read back cracks, break steps, health and logs. Most tests build a contact with Hitter and
 * hand it straight to OnContactEnter, so the speed is exact and no collision has to happen; one
 * test swings the ball prefab into the wall through the physics instead. The world is set up
 * before any object is created, and after spawning at least one frame runs before the first hit.
 * Between hits, world time is run on purpose, because how long ago the last hit was decides
 * whether the next one counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/Clock.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/Breakable.h"
#include "game/objects/BreakableEffect.h"
#include "game/objects/BreakableHealth.h"
#include "game/objects/BreakableParts.h"
#include "game/objects/Unbreakable.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::SpawnPrefab;

// A thing that hits, tagged as asked, and the contact a breakable hears from it at `speed`.
struct Hitter {
  // The hitter is parked at y 50, far from the objects spawned at the origin, so that its own
  // collider does not add contacts to the hand-made ones.
  Hitter(GameTestWorld& w, const std::string& tag) {
    GameObject& object = w.Create("Hitter");
    object.SetTag(tag);
    object.transform().SetPosition({0, 50, 0});
    collider = &object.AddComponent<CircleCollider2D>();
  }
  // Points the velocity straight down, so its length is exactly `speed`; fields other than the
  // collider and the velocity keep their defaults.
  Contact2D At(float speed) const {
    Contact2D contact;
    contact.collider = collider;
    contact.relativeVelocity = {0, -speed};
    return contact;
  }
  CircleCollider2D* collider;
};

// The wall prefab breaks with 4, wobbles from 1.5 and takes two hard hits.
struct HitCase {
  // Becomes part of the test's name, so it must be unique and hold no spaces or dashes.
  const char* name;
  const char* tag;
  float speed;
  int step;
  // True only for a wobble without a new break step; a hit that cracks the wall tweens too but has
  // false here.
  bool wobbles;
};

class BreakableHitRule : public ::testing::TestWithParam<HitCase> {};

TEST_P(BreakableHitRule, SpeedAgainstTheWallsThresholds) {
  const HitCase& c = GetParam();
  GameTestWorld w;
  GameObject& wall = SpawnPrefab("breakable_wall", {0, 0, 0});
  auto* parts = wall.GetComponent<BreakableParts>();
  w.RunFrames(1);
  Hitter hitter(w, c.tag);
  parts->OnContactEnter(hitter.At(c.speed));
  w.RunFrames(1);

  EXPECT_EQ(parts->currentBreakStep, c.step);
  Transform* piece = wall.transform().Find("Piece1");
  // Either cause moves the piece: at 3.9 it wobbles with the step still 0, and at 4 the step to 1
  // sets it moving.
  EXPECT_EQ(Tweens::IsTweening(piece), c.wobbles || c.step > 0);
  EXPECT_EQ(wall.transform().Find("Crack1")->gameObject().activeSelf(), c.step == 1);
  // One contact gives one step however hard it is: even 9, more than twice the needed 4, leaves
  // the wall standing.
  EXPECT_FALSE(parts->broken);
}

// The speeds sit on both sides of the limits and show that both are inclusive: 1.4 does nothing
// while 1.5 wobbles, and 3.9 wobbles while 4 cracks.
INSTANTIATE_TEST_SUITE_P(
    Breakable, BreakableHitRule,
    ::testing::Values(HitCase{"Slow", "WreckingBall", 1.4f, 0, false},
                      HitCase{"AtMinForce", "WreckingBall", 1.5f, 0, true},
                      HitCase{"BelowReqForce", "WreckingBall", 3.9f, 0, true},
                      HitCase{"AtReqForce", "WreckingBall", 4, 1, false},
                      HitCase{"Hard", "WreckingBall", 9, 1, false},
                      HitCase{"HardButNotTheBall", "PuzzleCrate", 9, 0, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(BreakableSceneTest, HitsCloserThanPointFourSecondsCountOnceAndASlowTouchIsNoHit) {
  GameTestWorld w;
  GameObject& wall = SpawnPrefab("breakable_wall", {0, 0, 0});
  auto* parts = wall.GetComponent<BreakableParts>();
  w.RunFrames(1);
  Hitter ball(w, "WreckingBall");
  parts->OnContactEnter(ball.At(6));
  w.RunFor(0.3);
  parts->OnContactEnter(ball.At(6));
  EXPECT_EQ(parts->currentBreakStep, 1);
  // The last hit comes 0.45 s after the first but only 0.15 s after the refused one, so a refused
  // hit must not restart the wait.
  w.RunFor(0.15);
  // Too slow to count: it does not start a new wait either.
  parts->OnContactEnter(ball.At(0.5f));
  parts->OnContactEnter(ball.At(6));
  EXPECT_TRUE(parts->broken);
}

// The real ball swung into the real wall twice: it cracks, then bursts into pieces that fly
// and spin, and the wall is gone 2 s later.
TEST(BreakableSceneTest, TheWreckingBallCracksTheWallAndThenBurstsIt) {
  GameTestWorld w;
  GameObject& wall = SpawnPrefab("breakable_wall", {0, 0, 0});
  auto* parts = wall.GetComponent<BreakableParts>();
  // A Ref turns empty once its object is destroyed, which lets the end of the test ask whether the
  // wall is gone.
  Ref<GameObject> wallRef = &wall;
  int breaks = 0;
  parts->OnBreak.AddListener([&] { ++breaks; });
  GameObject& ball = SpawnPrefab("wrecking_ball", {-1.2f, 1.3f, 0});
  auto* body = ball.GetComponent<Rigidbody2D>();
  w.RunFrames(1);
  // Puts the ball back with gravity off and a fixed speed, so both swings meet the wall alike,
  // whatever the first impact did to the ball.
  auto swing = [&] {
    ball.transform().SetPosition({-1.2f, 1.3f, 0});
    body->SetGravityScale(0);
    body->SetVelocity({7, 0});
    body->SetAngularVelocity(0);
  };
  swing();
  ASSERT_TRUE(w.RunUntil([&] { return parts->currentBreakStep == 1; }, 30));
  EXPECT_TRUE(wall.transform().Find("Crack1")->gameObject().activeSelf());
  // Longer than the 0.4 s within which a second hit would be ignored.
  w.RunFor(0.5);
  swing();
  ASSERT_TRUE(w.RunUntil([&] { return parts->broken; }, 30));
  EXPECT_EQ(breaks, 1);
  w.RunFor(0.3);
  for (const Ref<BreakableEffect>& piece : parts->breakableEffects) {
    ASSERT_TRUE(piece);
    // The pieces have left the wall's hierarchy, otherwise they would be destroyed together with
    // it.
    EXPECT_EQ(piece->transform().parent(), nullptr);
    auto* pieceBody = piece->GetComponent<Rigidbody2D>();
    ASSERT_NE(pieceBody, nullptr);
    EXPECT_TRUE(pieceBody->simulated());
    EXPECT_GT(glm::length(pieceBody->velocity()), 0.1f);
    EXPECT_NEAR(piece->transform().localScale().x, 0.7f, 1e-4f);
  }
  // Copied because the list belongs to the wall's component, which is gone after the next run;
  // `parts` must not be used from there on.
  std::vector<Ref<BreakableEffect>> pieces = parts->breakableEffects;
  w.RunFor(2);
  EXPECT_FALSE(wallRef);
  // About 4.5 s after the burst the pieces still exist but are switched off.
  w.RunFor(2.2);
  for (const Ref<BreakableEffect>& piece : pieces) {
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->gameObject().activeSelf());
  }
}

TEST(BreakableSceneTest, BurstPiecesSpinOneWayOrTheOtherNeverNot) {
  GameTestWorld w;
  std::set<int> signs;
  // The set keeps distinct values, so a single 0 among the 200 draws would show up as a third
  // member.
  for (int i = 0; i < 200; ++i) signs.insert(BreakableEffect::SpinSign());
  EXPECT_EQ(signs, (std::set<int>{-1, 1}));
}

TEST(BreakableSceneTest, ABeamOfThreeStepsShowsItsCracksInOrderAndBreaksOnTheThirdHit) {
  GameTestWorld w;
  GameObject& beam = SpawnPrefab("breakable_beam", {0, 0, 0});
  auto* breakable = beam.GetComponent<Breakable>();
  int hits = 0;
  breakable->OnHit.AddListener([&] { ++hits; });
  w.RunFrames(1);
  Hitter ball(w, "WreckingBall");
  GameObject& crack1 = beam.transform().Find("Gfx/Crack1")->gameObject();
  GameObject& crack2 = beam.transform().Find("Gfx/Crack2")->gameObject();

  breakable->OnContactEnter(ball.At(5));
  EXPECT_TRUE(crack1.activeSelf());
  EXPECT_FALSE(crack2.activeSelf());
  w.RunFor(0.5);
  breakable->OnContactEnter(ball.At(5));
  EXPECT_TRUE(crack2.activeSelf());
  EXPECT_FALSE(breakable->broken);
  w.RunFor(0.5);
  breakable->OnContactEnter(ball.At(5));
  EXPECT_TRUE(breakable->broken);
  // Three contacts give two OnHit calls: the one that breaks the beam does not raise it.
  EXPECT_EQ(hits, 2);
  // activeSelf is the object's own flag, so the crack was itself switched off and is not just
  // hidden by its parent.
  EXPECT_FALSE(crack1.activeSelf());
  EXPECT_FALSE(beam.transform().Find("Gfx")->gameObject().activeSelf());
  EXPECT_FALSE(beam.GetComponent<Collider2D>()->enabled());
}

TEST(BreakableSceneTest, HealthLosesTheRoundedSpeedAndIgnoresHitsWithinPointTwoSeconds) {
  GameTestWorld w;
  GameObject& box = w.Create("Box");
  box.AddComponent<BoxCollider2D>();
  auto& health = box.AddComponent<BreakableHealth>();
  w.RunFrames(1);
  Hitter ball(w, "WreckingBall");
  health.OnContactEnter(ball.At(40.5f));
  // The numbers fit a start of 100 with halves rounded to the even side: 40.5 takes 40 and leaves
  // 60, and 59.5 further down takes 60 and leaves 0.
  EXPECT_EQ(health.currentHealth, 60);
  w.RunFor(0.1);
  health.OnContactEnter(ball.At(30));
  EXPECT_EQ(health.currentHealth, 60);
  w.RunFor(0.2);
  health.OnContactEnter(ball.At(59.5f));
  EXPECT_EQ(health.currentHealth, 0);
  EXPECT_TRUE(health.broken);
}

TEST(BreakableSceneTest, AnUnbreakableSurfaceWithoutASoundSaysSo) {
  GameTestWorld w;
  GameObject& wall = w.Create("SteelWall");
  wall.AddComponent<BoxCollider2D>();
  auto& surface = wall.AddComponent<Unbreakable>();
  surface.reqForce = 2;
  w.RunFrames(1);
  Hitter ball(w, "WreckingBall");
  // Just under reqForce nothing is logged; the contact at exactly 2 counts, so this limit is
  // inclusive as well.
  surface.OnContactEnter(ball.At(1.9f));
  EXPECT_FALSE(w.Logged("No hit_SFX set on: SteelWall"));
  surface.OnContactEnter(ball.At(2));
  EXPECT_TRUE(w.Logged("No hit_SFX set on: SteelWall"));
}

}  // namespace
}  // namespace velbrook::hoistling
