/*
 * Drives a camera brain through small scenes of virtual cameras and checks which one it follows,
 * how it moves from one to the next and what it reports meanwhile. Tests raise priorities or
 * toggle objects, run frames in a test world, then read the pose and lens that the brain wrote to
 * the real camera. The fixture collects the brain's activation and finish events by camera name.
 * Most tests run a frame before changing priorities, so that the first camera is already live and
 * the change starts a blend.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraExtension.h"
#include "engine/core/loop/Clock.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Blend times are expected in multiples of this, so the figures below hold only while a test frame
// lasts a sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    GameObject& g = w.Create("Main Camera");
    g.SetTag("MainCamera");
    camera = &g.AddComponent<Camera>();
    brain = &g.AddComponent<CameraBrain>();
    // One second and linear, so a blend's progress is simply frames run divided by 60.
    brain->m_DefaultBlend = {CameraBlendStyle::Linear, 1, {}};
    brain->m_CameraActivatedEvent.AddListener(
        [this](VirtualCamera* c) { activated.push_back(c->gameObject().name()); });
    brain->m_BlendFinishedEvent.AddListener(
        [this](VirtualCamera* c) { finished.push_back(c->gameObject().name()); });
  }

  VirtualCamera& Cam(const std::string& name, Vector3 at, int priority, float size = 5) {
    GameObject& g = w.Create(name);
    g.transform().SetPosition(at);
    VirtualCamera& v = g.AddComponent<VirtualCamera>();
    v.Priority = priority;
    v.m_Lens.orthographicSize = size;
    return v;
  }

  Vector3 CameraAt() const { return camera->transform().position(); }

  TestWorld w;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  std::vector<std::string> activated, finished;
};

TEST_F(CameraBrainTest, TheFirstCameraIsCutToWithItsLens) {
  Cam("Low", {1, 0, -10}, 5, 3);
  VirtualCamera& high = Cam("High", {4, 2, -10}, 20, 7);
  w.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(CameraAt(), {4, 2, -10});
  EXPECT_EQ(camera->orthographicSize, 7);
  EXPECT_EQ(activated, (std::vector<std::string>{"High"}));
}

TEST_F(CameraBrainTest, OfEqualPrioritiesTheLastActivatedWins) {
  VirtualCamera& a = Cam("A", {1, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {2, 0, 0}, 10);
  w.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
  // Toggling the object counts as a new activation, which moves A ahead of B although it was
  // created first.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  w.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
  b.Prioritize();
  w.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &b);
  // A higher priority beats any activation order.
  a.Priority = 11;
  w.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
}

TEST_F(CameraBrainTest, BlendReportsElapsedTimeAndDurationAndArrives) {
  Cam("Start", {0, 0, -10}, 10, 4);
  VirtualCamera& hole = Cam("Hole", {10, 0, -10}, 0, 2);
  w.RunFrames(1);
  hole.Priority = 10000;
  // 15 of 60 frames is a quarter of the blend: x goes from 0 to 2.5 of 10, and the size from 4 to
  // 4 - 0.25 * 2 = 3.5.
  w.RunFrames(15);
  ASSERT_TRUE(brain->IsBlending());
  const CameraBlend* blend = brain->ActiveBlend();
  ASSERT_TRUE(blend);
  EXPECT_EQ(blend->CamB.get(), &hole);
  EXPECT_EQ(blend->CamA->gameObject().name(), "Start");
  EXPECT_NEAR(blend->TimeInBlend, 15 * kFrame, 1e-4f);
  EXPECT_FLOAT_EQ(blend->Duration, 1);
  EXPECT_TRUE(brain->IsLive(hole));
  ExpectNear(CameraAt(), {2.5f, 0, -10});
  EXPECT_NEAR(camera->orthographicSize, 3.5f, 1e-3f);
  // Frame 58 of 60 is still inside the blend; the three frames after it pass the end, leaving a
  // frame of slack for rounding on either side.
  w.RunFrames(43);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_TRUE(finished.empty());
  w.RunFrames(3);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveBlend(), nullptr);
  ExpectNear(CameraAt(), {10, 0, -10});
  EXPECT_EQ(camera->orthographicSize, 2);
  EXPECT_EQ(finished, (std::vector<std::string>{"Hole"}));
  EXPECT_EQ(activated, (std::vector<std::string>{"Start", "Hole"}));
}

TEST_F(CameraBrainTest, EaseInOutBlendIsSlowAtBothEnds) {
  brain->m_DefaultBlend = {CameraBlendStyle::EaseInOut, 1, {}};
  Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {1, 0, 0}, 0);
  w.RunFrames(1);
  b.Priority = 20;
  w.RunFrames(6);
  // After a tenth of the blend a linear one would stand at 0.1, so less than half of that proves
  // the slow start.
  EXPECT_LT(CameraAt().x, 0.1f * 0.5f);
  // 30 frames in all is the midpoint, where a symmetric ease meets the linear value.
  w.RunFrames(24);
  EXPECT_NEAR(CameraAt().x, 0.5f, 1e-3f);
}

TEST_F(CameraBrainTest, CustomBlendsPickTheMostParticularMatch) {
  // A to B matches the first two entries, and the durations 0.5 and 3 tell which was taken.
  brain->m_CustomBlends = {
      {"A", "B", {CameraBlendStyle::Linear, 0.5f, {}}},
      {CustomBlend::kAnyCamera, "B", {CameraBlendStyle::Linear, 3, {}}},
      {"B", CustomBlend::kAnyCamera, {CameraBlendStyle::Cut, 0, {}}},
  };
  Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {1, 0, 0}, 0);
  VirtualCamera& c = Cam("C", {2, 0, 0}, 0);
  w.RunFrames(1);
  b.Priority = 20;
  w.RunFrames(1);
  EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration, 0.5f);
  // Outlasts the half-second blend, so the move to C starts from B at rest and not from a blend in
  // progress.
  w.RunFor(1);
  c.Priority = 30;
  w.RunFrames(1);
  // B to anything cuts.
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(CameraAt(), {2, 0, 0});
}

TEST_F(CameraBrainTest, InterruptingABlendStartsFromThePoseItReached) {
  Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {10, 0, 0}, 0);
  VirtualCamera& c = Cam("C", {0, 10, 0}, 0);
  w.RunFrames(1);
  b.Priority = 20;
  w.RunFrames(30);
  // Halfway through the blend to B, hence x = 5. The next blend must start here; starting from B
  // itself would make the camera jump to x = 10.
  Vector3 reached = CameraAt();
  ExpectNear(reached, {5, 0, 0}, 0.01f);
  c.Priority = 30;
  w.RunFrames(1);
  // One frame's worth of the new blend away from where the old one stood.
  ExpectNear(CameraAt(), reached + (Vector3(0, 10, 0) - reached) * kFrame, 0.01f);
  w.RunFor(1.1);
  ExpectNear(CameraAt(), {0, 10, 0});
}

TEST_F(CameraBrainTest, GoingBackTakesAsLongAsTheWayThereDid) {
  VirtualCamera& a = Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {10, 0, 0}, 0);
  w.RunFrames(1);
  b.Priority = 20;
  // 18 frames are 0.3 s of the one-second blend, so the way back must last 0.3 s and not the
  // default second.
  w.RunFrames(18);
  b.Priority = 0;
  w.RunFrames(1);
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
  EXPECT_NEAR(brain->ActiveBlend()->Duration, 18 * kFrame, 1e-4f);
}

TEST_F(CameraBrainTest, CutBlendSwitchesAtOnce) {
  // The duration of 2 must have no effect, since the style is a cut.
  brain->m_DefaultBlend = {CameraBlendStyle::Cut, 2, {}};
  Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {3, 0, 0}, 0);
  w.RunFrames(1);
  b.Priority = 20;
  w.RunFrames(1);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(CameraAt(), {3, 0, 0});
}

TEST_F(CameraBrainTest, IgnoringTimeScaleKeepsBlendingWhenTimeStands) {
  brain->m_IgnoreTimeScale = true;
  Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {1, 0, 0}, 0);
  w.RunFrames(1);
  Time::SetTimeScale(0);
  b.Priority = 20;
  // With the time scale at zero, the blend can finish only if the brain counts unscaled time.
  w.RunFor(1.1);
  ExpectNear(CameraAt(), {1, 0, 0});
}

TEST_F(CameraBrainTest, WithoutLiveCamerasTheCameraStaysWhereItIs) {
  VirtualCamera& a = Cam("A", {3, 3, 0}, 10);
  w.RunFrames(1);
  a.SetEnabled(false);
  // Moved by hand to a place no virtual camera holds, so any write by the brain would show.
  camera->transform().SetPosition({-1, -1, -1});
  w.RunFrames(3);
  ExpectNear(CameraAt(), {-1, -1, -1});
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraBrainTest, FollowAndLookAtPlaceAndTurnTheCamera) {
  GameObject& mouse = w.Create("Mouse");
  mouse.transform().SetPosition({2, 1, 0});
  VirtualCamera& v = Cam("Chase", {0, 0, 0}, 10);
  v.Follow = &mouse.transform();
  // The offset is added to the target's position: (2, 1, 0) plus (0, 0, -10) puts the camera at
  // (2, 1, -10), looking along +z.
  v.followOffset = {0, 0, -10};
  v.LookAt = &mouse.transform();
  w.RunFrames(1);
  ExpectNear(CameraAt(), {2, 1, -10});
  ExpectNear(camera->transform().forward(), {0, 0, 1});
  mouse.transform().SetPosition({2, 1, 0});
  // Now the camera stands at (-8, 1, 0), so looking at the mouse turns it to +x.
  v.followOffset = {-10, 0, 0};
  w.RunFrames(1);
  ExpectNear(camera->transform().forward(), {1, 0, 0});
}

// Holds the camera at a fixed height after the body stage.
class LockY : public VirtualCameraExtension {
 public:
  float y = 10;
  void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state) override {
    // The hook is told which stage has just run. Acting on the body stage alone replaces the
    // height that stage produced and leaves x and z as they were.
    if (stage == CameraStage::Body) state.position.y = y;
  }
};

TEST_F(CameraBrainTest, ExtensionsAdjustTheState) {
  VirtualCamera& v = Cam("Locked", {1, 2, 3}, 10);
  v.gameObject().AddComponent<LockY>();
  w.RunFrames(1);
  ExpectNear(CameraAt(), {1, 10, 3});
}

}  // namespace
}  // namespace velbrook::test
