/*
 * Feeds hand-made input events to the engine and checks what a game would read in each frame. Most
 * tests give an InputState a list of events through BeginFrame, where one call is one frame, and
 * query it between calls; fingers, buttons and keys carry over from one call to the next. The last
 * test goes through the engine's event queue and RunFrames instead, as a resize changes the
 * engine's screen size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/loop/Application.h"
#include "engine/core/loop/Input.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// The members mean different things by type: id is a finger, mouse button, gamepad button or axis,
// an axis value travels in position.x, and flag tells whether the gamepad is connected or the
// window has focus.
InputEvent Ev(InputEventType t, int id = 0, Vector2 p = {0, 0}, bool flag = false) {
  InputEvent e;
  e.type = t;
  e.id = id;
  e.position = p;
  e.flag = flag;
  return e;
}

// Both events arrive in the same frame, but the release is held back to the next one. Otherwise a
// quick tap would be over before the game could see it begin.
TEST(InputState, ATapWithinOneFrameBeginsThenEndsInTheNext) {
  InputState s;
  s.BeginFrame(
      {Ev(InputEventType::TouchDown, 1, {10, 20}), Ev(InputEventType::TouchUp, 1, {12, 20})});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
  s.BeginFrame({});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Ended);
  s.BeginFrame({});
  EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputState, FingersMoveStayAndAccumulateTheirDelta) {
  InputState s;
  s.BeginFrame({Ev(InputEventType::TouchDown, 0, {0, 0})});
  s.BeginFrame(
      {Ev(InputEventType::TouchMove, 0, {3, 0}), Ev(InputEventType::TouchMove, 0, {5, 1})});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
  // The delta covers the whole frame, from (0, 0) to (5, 1), and not just the last step of (2, 1).
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(5, 1));
  s.BeginFrame({});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(0, 0));
}

// No release events are sent; the loss of focus alone has to produce them, since the real ones may
// go to another window. The finger ends as Canceled, which a game can tell from a normal lift.
TEST(InputState, LosingFocusReleasesEveryFingerButtonAndKey) {
  InputState s;
  InputEvent key = Ev(InputEventType::KeyDown);
  key.key = KeyCode::N;
  s.BeginFrame({Ev(InputEventType::TouchDown, 0), Ev(InputEventType::MouseDown, 0), key});
  s.BeginFrame({Ev(InputEventType::TouchMove, 0, {1, 1})});
  s.BeginFrame({Ev(InputEventType::Focus, 0, {0, 0}, false)});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(s.GetMouseButtonUp(0));
  EXPECT_FALSE(s.GetMouseButton(0));
  EXPECT_TRUE(s.GetKeyUp(KeyCode::N));
  s.BeginFrame({});
  EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputState, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  InputState s;
  s.SetMultiTouchEnabled(false);
  s.BeginFrame({Ev(InputEventType::TouchDown, 4), Ev(InputEventType::TouchDown, 5)});
  ASSERT_EQ(s.touchCount(), 1);
  EXPECT_EQ(s.GetTouch(0).fingerId, 4);
}

// A gamepad press and release, and unplugging it with a button held and a stick pushed.
TEST(InputState, UnpluggingTheGamepadReleasesItsButtonsAndCentresItsSticks) {
  InputState s;
  s.BeginFrame({Ev(InputEventType::GamepadConnection, 0, {0, 0}, true),
                Ev(InputEventType::GamepadButtonDown, int(GamepadButton::A)),
                Ev(InputEventType::GamepadAxis, int(GamepadAxis::LeftX), {0.7f, 0})});
  EXPECT_TRUE(s.gamepad().connected());
  EXPECT_TRUE(s.gamepad().GetButtonDown(GamepadButton::A));
  EXPECT_EQ(s.gamepad().GetAxis(GamepadAxis::LeftX), 0.7f);
  // A frame without events keeps the button held, while GetButtonDown is true only in the frame of
  // the press.
  s.BeginFrame({});
  EXPECT_TRUE(s.gamepad().GetButton(GamepadButton::A));
  EXPECT_FALSE(s.gamepad().GetButtonDown(GamepadButton::A));
  s.BeginFrame({Ev(InputEventType::GamepadConnection, 0, {0, 0}, false)});
  EXPECT_FALSE(s.gamepad().connected());
  EXPECT_FALSE(s.gamepad().GetButton(GamepadButton::A));
  EXPECT_TRUE(s.gamepad().GetButtonUp(GamepadButton::A));
  EXPECT_EQ(s.gamepad().GetAxis(GamepadAxis::LeftX), 0.0f);
}

// Sticks are held to -1 to 1 and triggers to 0 to 1. NaN needs care because comparisons with it
// are false, so a plain clamp can let it through; here it has to read as 0.
TEST(InputState, GamepadAxesStayInTheirRange) {
  struct Case {
    GamepadAxis axis;
    float in, out;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c :
       {Case{GamepadAxis::LeftY, -3, -1}, Case{GamepadAxis::RightX, nan, 0},
        Case{GamepadAxis::LeftTrigger, -0.5f, 0}, Case{GamepadAxis::RightTrigger, 0.25f, 0.25f}}) {
    InputState s;
    s.BeginFrame({Ev(InputEventType::GamepadAxis, int(c.axis), {c.in, 0})});
    EXPECT_EQ(s.gamepad().GetAxis(c.axis), c.out) << GamepadAxisName(c.axis);
  }
  InputState s;
  // No button has this number, so both the event and the query have to cope with an index outside
  // the known buttons.
  s.BeginFrame({Ev(InputEventType::GamepadButtonDown, 99)});
  EXPECT_FALSE(s.gamepad().GetButton(static_cast<GamepadButton>(99)));
}

// Window systems may report anything; the screen stays a size a frame buffer can have.
TEST(InputState, AResizeBeyondTheLimitIsCutAndOneOfNoSizeIgnored) {
  TestWorld w;
  w.engine().QueueEvent(Ev(InputEventType::Resize, 0, {65536, 600}));
  w.RunFrames(1);
  // Each side is limited by itself: the width of 65536 is cut while the height of 600 stays.
  EXPECT_EQ(w.engine().screenSize(), Vector2(Screen::kMaxSide, 600));
  EXPECT_TRUE(w.Logged("A screen size of 65536x600 is cut to 8192 pixels a side at most"));
  for (Vector2 size : {Vector2(0, 600), Vector2(std::nanf(""), 600), Vector2(800, -1)}) {
    w.engine().QueueEvent(Ev(InputEventType::Resize, 0, size));
    w.RunFrames(1);
    // An ignored size leaves the earlier one in place, so the same value is expected after each
    // round.
    EXPECT_EQ(w.engine().screenSize(), Vector2(Screen::kMaxSide, 600));
  }
}

}  // namespace
}  // namespace velbrook::test
