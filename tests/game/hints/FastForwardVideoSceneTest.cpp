/*
 * Checks a button that runs a video fast for as long as it is held, first by direct pointer calls,
 * then by a simulated gamepad, and last by hiding the button in mid-hold. The fixture wires the
 * video player, the click sound and the button on one object. Each hold is then judged by
 * ExpectFast, which ties speed and sound together so that neither can change alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/video/VideoPlayer.h"
#include "game/hints/FastForwardVideo.h"
#include "game/input/SwitchControls.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/GamepadEvents.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

class FastForwardVideoSceneTest : public ::testing::Test {
 protected:
  FastForwardVideoSceneTest() {
    w.CreateWith<SwitchControls>("SwitchControls");
    GameObject& object = w.Create("FastForward");
    player = &object.AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    sound = &object.AddComponent<AudioSource>();
    // Nothing may play by itself, or isPlaying would no longer tell whether the button started the
    // sound.
    sound->playOnAwake = false;
    // A looped clip still plays whenever the hold is checked; a single click could be over by
    // then.
    sound->loop = true;
    sound->clip = Assets::Load<AudioClip>("sounds/ui_click");
    button = &object.AddComponent<FastForwardVideo>();
    button->videoPlayer = player;
    button->skipSource = sound;
    w.RunFrames(1);
  }
  void ExpectFast(bool fast) {
    EXPECT_EQ(player->playbackSpeed, fast ? 5.0f : 1.0f);
    EXPECT_EQ(sound->isPlaying(), fast);
  }

  GameTestWorld w;
  VideoPlayer* player = nullptr;
  AudioSource* sound = nullptr;
  FastForwardVideo* button = nullptr;
};

TEST_F(FastForwardVideoSceneTest, HeldDownTheVideoRunsFastWithItsSound) {
  button->OnPointerDown(PointerEvent{});
  ExpectFast(true);
  button->OnPointerUp(PointerEvent{});
  ExpectFast(false);
}

TEST_F(FastForwardVideoSceneTest, TheGamepadsRightButtonHeldWorksTheSame) {
  w.Queue(test::Press(GamepadButton::DpadRight));
  // Queued pad events are only handled by the frames that follow, while the pointer calls in the
  // other tests act at once.
  w.RunFrames(2);
  ExpectFast(true);
  w.Queue(test::Lift(GamepadButton::DpadRight));
  w.RunFrames(2);
  ExpectFast(false);
}

// A button hidden while held gets no release; hiding ends the fast run and its pad listeners.
TEST_F(FastForwardVideoSceneTest, HiddenWhileHeldItStopsAndNoLongerHearsThePad) {
  button->OnPointerDown(PointerEvent{});
  button->gameObject().SetActive(false);
  ExpectFast(false);
  w.Queue(test::Press(GamepadButton::DpadRight));
  w.RunFrames(2);
  EXPECT_EQ(player->playbackSpeed, 1.0f);
}

}  // namespace
}  // namespace velbrook::hoistling
