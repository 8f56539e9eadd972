/*
 * Checks that a camera track lends priority or activation to virtual cameras for the length of
 * their clips and takes it back afterwards. The fixture sets up a brain, three cameras and a
 * director whose two clips overlap. The tests step the director through them, or cut its output
 * and stop it halfway, and compare the live camera, priorities and active states.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/object/GameObject.h"
#include "engine/sequencer/CameraTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TimelineAsset.h"
#include "tests/engine/sequencer/SequencerKit.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

class CameraTrackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    brain = &w.CreateWith<CameraBrain>("Main Camera");
    brain->m_DefaultBlend.m_Style = CameraBlendStyle::Cut;
    start = &w.CreateWith<VirtualCamera>("Start");
    // Start wins by 10 to 5 while no clip runs; Close needs its clip's 100, and Wide has to be
    // activated.
    start->Priority = 10;
    close = &w.CreateWith<VirtualCamera>("Close");
    close->Priority = 5;
    wide = &w.CreateWith<VirtualCamera>("Wide");
    wide->gameObject().SetActive(false);
    director = &w.CreateWith<PlayableDirector>("Director");
    director->SetPlayableAsset(TimelineFrom(R"({ "duration": 3, "tracks": [
        { "type": "CameraTrack", "name": "Cams", "clips": [
          { "start": 0.5, "duration": 1, "camera": "Close", "priority": 100 },
          { "start": 1.0, "duration": 1, "camera": "Wide", "mode": "Activate" } ] } ] })"));
    // The clips name their cameras as strings, which the director resolves through these
    // references.
    director->SetReferenceValue("Close", close);
    director->SetReferenceValue("Wide", wide);
    director->SetGenericBinding(director->playableAsset()->FindTrack("Cams"), brain);
  }

  void RunTo(double t) {
    w.RunUntil([&] { return director->time() >= t; });
    // The extra frame lets the brain act on what the track has just set, whichever of them updates
    // first.
    w.RunFrames(1);
  }

  TestWorld w;
  CameraBrain* brain = nullptr;
  VirtualCamera* start = nullptr;
  VirtualCamera* close = nullptr;
  VirtualCamera* wide = nullptr;
  PlayableDirector* director = nullptr;
};

TEST_F(CameraTrackTest, ShotsMakeTheirCamerasLiveAndGiveThemBack) {
  director->Play();
  RunTo(0.25);
  EXPECT_EQ(brain->ActiveVirtualCamera(), start);
  RunTo(0.75);
  EXPECT_EQ(close->Priority, 100);
  EXPECT_EQ(brain->ActiveVirtualCamera(), close);
  // Both clips cover 1.25 (Close 0.5 to 1.5, Wide 1 to 2), and the later one has to win.
  RunTo(1.25);
  EXPECT_EQ(close->Priority, 5) << "the later shot took over";
  EXPECT_TRUE(wide->gameObject().activeSelf());
  EXPECT_EQ(brain->ActiveVirtualCamera(), wide) << "of equal priorities the newest wins";
  RunTo(2.25);
  EXPECT_FALSE(wide->gameObject().activeSelf());
  EXPECT_EQ(brain->ActiveVirtualCamera(), start);
}

TEST_F(CameraTrackTest, StoppingOrUnbindingGivesTheCameraBack) {
  director->Play();
  RunTo(0.75);
  ASSERT_EQ(close->Priority, 100);
  director->playableGraph()->GetOutput(0).SetTarget(nullptr);
  w.RunFrames(1);
  EXPECT_EQ(close->Priority, 5) << "an unbound track holds no camera";
  director->playableGraph()->GetOutput(0).SetTarget(brain);
  w.RunFrames(1);
  EXPECT_EQ(close->Priority, 100);
  director->Stop();
  // No frame runs after Stop, so the priority must be handed back within the call.
  EXPECT_EQ(close->Priority, 5);
  EXPECT_FALSE(wide->gameObject().activeSelf());
}

}  // namespace
}  // namespace velbrook::test
