/*
 * Checks how a pair of pupils follows a target, which target is chosen when several are set, and
 * what happens when none is left. Most tests build a small face by hand, set or clear targets on
 * the component, run a frame and read the pupils' local positions. The last one spawns the game's
 * mouse and measures in world space instead. A pupil moves only when a frame runs, so each change
 * of target needs a frame before its check.
 */
#include <gtest/gtest.h>

#include "game/presentation/EyesLookAt.h"
#include "tests/game/objects/MouseRig.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Two eyes a unit apart at the origin, pupils resting a little below their centres.
struct Eyes {
  // Builds face, eye and pupil as parent, child and grandchild. A pupil's local position is
  // therefore its offset from the centre of its eye, the quantity the tests compare.
  explicit Eyes(GameTestWorld& w) {
    GameObject& face = w.Create("Face");
    eyes = &face.AddComponent<EyesLookAt>();
    eyes->eyeLTrans = &Part(w, face, "EyeL", {-0.5f, 0, 0});
    eyes->eyeRTrans = &Part(w, face, "EyeR", {0.5f, 0, 0});
    left = &Part(w, eyes->eyeLTrans->gameObject(), "PupilL", kRest);
    right = &Part(w, eyes->eyeRTrans->gameObject(), "PupilR", kRest);
    eyes->eyeLPupilTrans = left;
    eyes->eyeRPupilTrans = right;
    eyes->pupilLDefaultPos = kRest;
    eyes->pupilRDefaultPos = kRest;
  }
  static Transform& Part(GameTestWorld& w, GameObject& parent, const char* name, Vector3 at) {
    GameObject& g = w.Create(name, &parent);
    g.transform().SetLocalPosition(at);
    return g.transform();
  }
  // Used both as the pupils' starting place and as the component's default positions, so a return
  // to rest can be checked against one value.
  static constexpr Vector3 kRest{0, -0.05f, 0};
  EyesLookAt* eyes = nullptr;
  Transform* left = nullptr;
  Transform* right = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(EyesLookAtSceneTest, PupilsTurnTowardsAFarTargetByTheSensitivityCappedAtTheMaximum) {
  GameTestWorld w;
  Eyes e(w);
  GameObject& target = w.Create("Cheese");
  target.transform().SetPosition({0, 10, 0});
  e.eyes->SetTempLookAtTarget(&target.transform());
  w.RunFrames(1);
  // Straight up: 0.4 of a unit would be too far, the eye allows 0.35.
  ExpectNear(e.left->localPosition(), {0, 0.35f, 0.003f});
  // Both pupils are expected at x 0 although the eyes sit half a unit to either side. Aimed from
  // its own centre, the left one would be at about 0.017, so the two eyes share one direction.
  ExpectNear(e.right->localPosition(), {0, 0.35f, 0.003f});

  // With the left cap raised to 1, the sensitivity is the limit and the pupil goes the full 0.4.
  // The right eye keeps its cap, so it is not checked.
  e.eyes->eyeLMaxMovement = 1;
  target.transform().SetPosition({10, 0, 0});
  w.RunFrames(1);
  ExpectNear(e.left->localPosition(), {0.4f, 0, 0.003f});
}

TEST(EyesLookAtSceneTest, TheTimelineTargetWinsThenTheTemporaryThenTheDefault) {
  GameTestWorld w;
  Eyes e(w);
  GameObject& up = w.Create("Up");
  up.transform().SetPosition({0, 10, 0});
  GameObject& down = w.Create("Down");
  down.transform().SetPosition({0, -10, 0});
  GameObject& right = w.Create("Right");
  right.transform().SetPosition({10, 0, 0});
  e.eyes->SetLookAtDefaultTarget(&right.transform());
  e.eyes->SetTempLookAtTarget(&down.transform());
  // All three targets are set at once and lie in different directions, so the sign and axis of the
  // offset tell which one won. Clearing them from the strongest down reveals the next each time.
  e.eyes->SetTimelineTempLookAtTarget(&up.transform());
  w.RunFrames(1);
  EXPECT_GT(e.left->localPosition().y, 0.3f);

  e.eyes->ClearTimelineTempLookAtTarget();
  w.RunFrames(1);
  EXPECT_LT(e.left->localPosition().y, -0.3f);

  e.eyes->ClearTempLookAtTarget();
  w.RunFrames(1);
  EXPECT_GT(e.left->localPosition().x, 0.3f) << "the default target again";
}

TEST(EyesLookAtSceneTest, WithNoTargetThePupilsGoBackToRestOnceAndMayThenBeMoved) {
  GameTestWorld w;
  Eyes e(w);
  GameObject& target = w.Create("Cheese");
  target.transform().SetPosition({0, 10, 0});
  e.eyes->SetTempLookAtTarget(&target.transform());
  w.RunFrames(1);
  // No default target was set, so this leaves the eyes with nothing to look at.
  e.eyes->ClearTempLookAtTarget();
  w.RunFrames(1);
  ExpectNear(e.left->localPosition(), Eyes::kRest);
  ExpectNear(e.right->localPosition(), Eyes::kRest);
  EXPECT_TRUE(e.eyes->eyesWasReset);

  // An animation may move a resting pupil; the eyes leave it alone.
  e.left->SetLocalPosition({0.1f, 0.1f, 0});
  // A reset repeated on every frame would pull the pupil back to rest here.
  w.RunFrames(2);
  ExpectNear(e.left->localPosition(), {0.1f, 0.1f, 0});
}

// The mouse's one visible eye moves a little towards what it watches, in the mirrored rig too.
TEST(EyesLookAtSceneTest, TheMousesEyeLooksTowardsItsTarget) {
  GameTestWorld w;
  GameObject& mouse = testing::SpawnPrefab("mouse", {0, 0, 0});
  auto* eyes = mouse.GetComponent<EyesLookAt>();
  ASSERT_NE(eyes, nullptr);
  GameObject& kite = w.Create("Kite");
  // Placed relative to the eye's world position, so the target is straight above it wherever the
  // rig puts the eye.
  kite.transform().SetPosition(eyes->eyeLTrans->position() + Vector3(0, 5, 0));
  eyes->SetTempLookAtTarget(&kite.transform());
  w.RunFrames(2);
  // World positions are used because local axes in a mirrored rig can point the other way.
  Vector3 moved = eyes->eyeLPupilTrans->position() - eyes->eyeLTrans->position();
  EXPECT_GT(moved.y, 0.01f) << "the eye looks up";
  // Depth is left out, as the cap applies to the movement in the plane of the face.
  EXPECT_LE(glm::length(Vector2(moved.x, moved.y)), eyes->eyeLMaxMovement + 1e-4f);
}

}  // namespace
}  // namespace velbrook::hoistling
