#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/files/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "game/presentation/PointIK.h"
#include "game/presentation/TwoBoneIK.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A sunflower: a stem of two bones of length 1, its head at the tip, on a root that a looping
// clip carries about (the butterfly's flight), so the pose under the solvers changes each frame.
struct Sunflower {
  GameObject* root;
  Transform* stem;
  Transform* upper;
  Transform* head;
};

Sunflower MakeSunflower(GameTestWorld& w) {
  GameObject& root = w.Create("Sunflower");
  auto& anim = root.AddComponent<LegacyAnimation>();
  anim.clip = Assets::Load<AnimationClip>("animation/butterfly_flight");
  GameObject& stem = w.Create("Stem", &root);
  stem.transform().SetLocalEulerAngles({0, 0, 80});
  GameObject& upper = w.Create("Upper", &stem);
  upper.transform().SetLocalPosition({1, 0, 0});
  upper.transform().SetLocalEulerAngles({0, 0, 20});
  GameObject& head = w.Create("Head", &upper);
  head.transform().SetLocalPosition({1, 0, 0});
  return {&root, &stem.transform(), &upper.transform(), &head.transform()};
}

float Distance(Vector3 a, Vector3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Within reach the head sits on the target at the end of every frame, although the animation
// has moved the whole flower since the last frame.
TEST(TwoBoneIKSceneTest, TheStemBringsItsHeadToATargetWithinReach) {
  GameTestWorld w;
  Sunflower flower = MakeSunflower(w);
  GameObject& target = w.Create("Butterfly", flower.root);
  target.transform().SetLocalPosition({0.8f, 1.3f, 0});
  auto& ik = flower.root->AddComponent<TwoBoneIK>();
  ik.endJoint = flower.head;
  ik.target = &target.transform();
  for (int frame = 0; frame < 90; frame += 15) {
    w.RunFrames(15);
    EXPECT_LT(Distance(flower.head->position(), target.transform().position()), 1e-3f)
        << "frame " << frame;
  }
}

TEST(TwoBoneIKSceneTest, OutOfReachTheStemStretchesStraightTowardsTheTarget) {
  GameTestWorld w;
  Sunflower flower = MakeSunflower(w);
  GameObject& target = w.Create("Butterfly");
  target.transform().SetPosition({-6, 3, 0});
  auto& ik = flower.root->AddComponent<TwoBoneIK>();
  ik.endJoint = flower.head;
  ik.target = &target.transform();
  w.RunFrames(20);
  Vector3 base = flower.stem->position();
  EXPECT_NEAR(Distance(flower.head->position(), base), 2, 1e-3f);
  Vector3 toTarget = glm::normalize(target.transform().position() - base);
  Vector3 toHead = glm::normalize(flower.head->position() - base);
  EXPECT_NEAR(glm::dot(toTarget, toHead), 1, 1e-4f);
}

TEST(TwoBoneIKSceneTest, AJointWithoutGrandparentMovesNothing) {
  GameTestWorld w;
  GameObject& root = w.Create("Stem");
  GameObject& head = w.Create("Head", &root);
  head.transform().SetLocalPosition({1, 0, 0});
  GameObject& target = w.Create("Butterfly");
  target.transform().SetPosition({0, 1, 0});
  auto& ik = root.AddComponent<TwoBoneIK>();
  ik.endJoint = &head.transform();
  ik.target = &target.transform();
  w.RunFrames(3);
  EXPECT_EQ(root.transform().rotation(), Quaternion(1, 0, 0, 0));
  EXPECT_EQ(head.transform().position(), Vector3(1, 0, 0));
}

// The face turns its +x to the target every frame, on top of the moving pose, and stops
// following once switched off.
TEST(PointIKSceneTest, TheHeadKeepsFacingTheTargetWhileEnabled) {
  GameTestWorld w;
  Sunflower flower = MakeSunflower(w);
  GameObject& target = w.Create("Butterfly");
  target.transform().SetPosition({3, 4, 0});
  auto& point = flower.root->AddComponent<PointIK>();
  point.rotationJoint = flower.head;
  point.target = &target.transform();
  for (int frame = 0; frame < 60; frame += 20) {
    w.RunFrames(20);
    Vector3 towards = glm::normalize(target.transform().position() - flower.head->position());
    EXPECT_NEAR(glm::dot(flower.head->right(), towards), 1, 1e-4f) << "frame " << frame;
  }
  point.SetEnabled(false);
  Quaternion before = flower.head->localRotation();
  target.transform().SetPosition({-3, -4, 0});
  w.RunFrames(5);
  EXPECT_EQ(flower.head->localRotation(), before);
}

}  // namespace
}  // namespace velbrook::hoistling
