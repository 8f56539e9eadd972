/*
 * Tests two components that drive a looping voice from the motion of a physics body, one by pitch
 * and one by volume. Both use the same rig; a test sets the body's velocity directly, steps the
 * world and reads the voice.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/PitchRotation.h"
#include "game/audio/ShakeSound.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A weightless, undamped body with a looping voice beside it.
struct Rig {
  explicit Rig(GameTestWorld& w) {
    GameObject& object = w.Create("Body");
    body = &object.AddComponent<Rigidbody2D>();
    // Without gravity and angular drag the body keeps the spin a test gives it, and does not start
    // to fall.
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    voice = &object.AddComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->loop = true;
    voice->clip = Assets::Load<AudioClip>("sounds/ui_click");
  }
  Rigidbody2D* body = nullptr;
  AudioSource* voice = nullptr;
};

struct PitchCase {
  float degreesPerSecond;
  float pitch;
};

class PitchRotationSceneTest : public ::testing::TestWithParam<PitchCase> {};

// Spin over the target speed, clamped to the range; turning the other way gives the minimum.
TEST_P(PitchRotationSceneTest, ThePitchFollowsTheSpin) {
  GameTestWorld w;
  Rig rig(w);
  auto& pitch = rig.body->gameObject().AddComponent<PitchRotation>();
  pitch.audioSource = rig.voice;
  pitch.body2D = rig.body;
  pitch.minPitch = 0.5f;
  rig.body->SetAngularVelocity(GetParam().degreesPerSecond);
  w.RunFrames(2);
  EXPECT_NEAR(rig.voice->pitch, GetParam().pitch, 1e-3);
}

// The pitch is the spin over 50, held between 0.5 and 2: 75 gives 1.5, 500 would give 10 and is
// cut to 2, and 10 would give 0.2 and is raised to 0.5. The -200 case falls below the range and
// ends at 0.5 too.
INSTANTIATE_TEST_SUITE_P(Spins, PitchRotationSceneTest,
                         ::testing::Values(PitchCase{50, 1}, PitchCase{75, 1.5f}, PitchCase{500, 2},
                                           PitchCase{10, 0.5f}, PitchCase{-200, 0.5f}));

TEST(ShakeSoundSceneTest, TheRattleSwellsWhileTheBodyMovesAndDiesAwayAtRest) {
  GameTestWorld w;
  Rig rig(w);
  auto& shake = rig.body->gameObject().AddComponent<ShakeSound>();
  shake.body2D = rig.body;
  shake.shakeSource = rig.voice;
  w.RunFrames(1);
  shake.Play();
  EXPECT_TRUE(rig.voice->isPlaying());
  EXPECT_EQ(rig.voice->volume, 0);

  rig.body->SetVelocity({1, 0});
  w.RunFor(1);
  EXPECT_GT(rig.voice->volume, 0.9f);
  rig.body->SetVelocity({0.05f, 0});
  w.RunFor(1);
  EXPECT_LT(rig.voice->volume, 0.1f);

  rig.body->SetVelocity({1, 0});
  w.RunFor(1);
  // Stopping starts from a loud voice: it still plays after 0.25 seconds, and by 0.65 it has
  // stopped and the component has disabled itself.
  shake.Stop();
  w.RunFor(0.25);
  EXPECT_TRUE(rig.voice->isPlaying()) << "the voice fades out before it stops";
  w.RunFor(0.4);
  EXPECT_FALSE(rig.voice->isPlaying());
  EXPECT_FALSE(shake.enabled());
}

}  // namespace
}  // namespace velbrook::hoistling
