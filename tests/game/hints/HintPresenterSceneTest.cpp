/*
 * Checks how a hint video is offered, opened and closed on a level screen. The fixture builds the
 * button, the video screen and the presenter by hand and runs no frame, so a test can choose the
 * screen number before the presenter's first update. After the delay the presenter shows the
 * button if it has a video for that screen, and the button or a gamepad then opens and closes it.
 * While the video is open the game's clock stands still, so each way of closing is also checked
 * for setting the time scale back to 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/files/Assets.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintPresenter.h"
#include "game/hints/PlatformVideo.h"
#include "game/hints/VideoPresenter.h"
#include "game/input/SwitchControls.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/GamepadEvents.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A level's presenter with its button, its video screen and one video for screen 2.
class HintPresenterSceneTest : public ::testing::Test {
 protected:
  HintPresenterSceneTest() {
    GameObject& ui = w.Create("Ui");
    RectTransform::Ensure(ui);
    ui.AddComponent<Canvas>();
    GameObject& buttonObject = w.Create("HintButton", &ui);
    RectTransform::Ensure(buttonObject);
    button = &buttonObject.AddComponent<HintButton>();
    button->button = &buttonObject.AddComponent<Button>();
    // Hidden from the start, so a button found active in a test was shown by the presenter.
    buttonObject.SetActive(false);
    GameObject& screen = w.Create("Screen", &ui);
    RectTransform::Ensure(screen);
    Canvas& canvas = screen.AddComponent<Canvas>();
    screen.SetActive(false);

    GameObject& presenterObject = w.Create("Presenter");
    auto& player = presenterObject.AddComponent<VideoPlayer>();
    // The player must wait for the presenter, or isPlaying would be true without a hint having
    // been opened.
    player.playOnAwake = false;
    video = &presenterObject.AddComponent<VideoPresenter>();
    video->Player = &player;
    video->VideoCanvas = &canvas;
    presenter = &presenterObject.AddComponent<HintPresenter>();
    presenter->videoPresenter = video;
    presenter->hintButton = button;
    auto clip = std::make_shared<PlatformVideo>();
    clip->video_Touch = Assets::Load<VideoClip>("video/E01_L1_hint");
    // The pair is the clip and the number of the screen it belongs to; any other screen finds no
    // video.
    presenter->AvailableHints.push_back({clip, 2});
  }

  GameTestWorld w;
  HintButton* button = nullptr;
  VideoPresenter* video = nullptr;
  HintPresenter* presenter = nullptr;
};

TEST_F(HintPresenterSceneTest, NoVideoForTheScreenIsLoggedAndNoButtonIsOffered) {
  w.RunFor(HintPresenter::kShowButtonDelay + 0.1);
  // The screen number is left at its default of 1, while the only video is for screen 2.
  EXPECT_TRUE(w.Logged("Found no PlatformVideo for screen number 1"));
  EXPECT_FALSE(button->gameObject().activeSelf());
}

// Offered for its screen, the button opens the video and stops the game's clock; pressing it
// again closes the video and the clock runs on.
TEST_F(HintPresenterSceneTest, TheButtonOpensTheVideoWithTheClockStoppedAndClosesIt) {
  presenter->_screenNumber = 2;
  w.RunFor(HintPresenter::kShowButtonDelay + 0.6);
  ASSERT_TRUE(button->gameObject().activeSelf());
  button->button->Press();
  EXPECT_TRUE(presenter->IsShowing());
  EXPECT_EQ(Time::timeScale(), 0);
  float before = Time::time();
  // Frames go on and RunFor still returns while Time::time stands still, so the video can play on
  // a stopped clock.
  w.RunFor(1);
  EXPECT_EQ(Time::time(), before);
  EXPECT_TRUE(video->Player->isPlaying());

  button->button->Press();
  EXPECT_FALSE(presenter->IsShowing());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HintPresenterSceneTest, TheVideoClosesItselfAtItsEnd) {
  presenter->_screenNumber = 2;
  w.RunFor(HintPresenter::kShowButtonDelay + 0.6);
  button->button->Press();
  // The video plays to its end and nobody presses anything; the extra 0.2 seconds leave room for
  // the presenter to notice.
  w.RunFor(video->Player->length() + 0.2);
  EXPECT_FALSE(presenter->IsShowing());
  EXPECT_EQ(Time::timeScale(), 1);
}

// With a gamepad, Y or the pad's left opens the offered video, B or the pad's down closes it.
TEST_F(HintPresenterSceneTest, TheGamepadOpensAndClosesTheOfferedVideo) {
  // The pad tests need this object in the scene, while the button tests above do without it.
  w.CreateWith<SwitchControls>("SwitchControls");
  presenter->_screenNumber = 2;
  w.RunFor(HintPresenter::kShowButtonDelay + 0.6);
  struct Case {
    GamepadButton open, close;
  };
  // Both pairs run on the same presenter, so the second round also shows that a closed video can
  // be opened again.
  for (Case c : {Case{GamepadButton::Y, GamepadButton::B},
                 Case{GamepadButton::DpadLeft, GamepadButton::DpadDown}}) {
    w.Queue(test::Press(c.open));
    w.RunFrames(1);
    // The release gets a frame of its own and must not close the video again, which the check
    // after it would show.
    w.Queue(test::Lift(c.open));
    w.RunFrames(1);
    // An enum class cannot be streamed as it is, so the message prints its number.
    EXPECT_TRUE(presenter->IsShowing()) << int(c.open);
    w.Queue(test::Press(c.close));
    w.RunFrames(1);
    w.Queue(test::Lift(c.close));
    w.RunFrames(1);
    EXPECT_FALSE(presenter->IsShowing()) << int(c.close);
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

}  // namespace
}  // namespace velbrook::hoistling
