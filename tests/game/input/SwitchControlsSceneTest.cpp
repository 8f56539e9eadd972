/*
 * Feeds queued gamepad events to the input hub, runs whole frames and checks both ways of reading
 * the result: the hub's events and the static functions that look up a button, axis or vector by
 * name. Listeners append a label to one shared list, so a single comparison proves both the order
 * and the number of firings. Input is queued before the frames that deliver it, and the checks
 * come after those frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files/Log.h"
#include "game/input/SwitchControls.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/GamepadEvents.h"

namespace velbrook::hoistling {
namespace {

using namespace velbrook::engine;
using test::GameTestWorld;

using test::Axis;
using test::Lift;
using test::Pad;
using test::Press;

class SwitchControlsSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = &world.CreateWith<SwitchControls>("SwitchControls");
    world.RunFrames(1);
  }
  // Writes down every firing of the named event of the hub.
  void Listen(engine::Event<>& event, const std::string& name) {
    // The name is captured by copy because the listener runs long after this call has returned,
    // when a captured reference would dangle.
    event.AddListener([this, name] { fired.push_back(name); });
  }

  GameTestWorld world;
  // Points to a component made through the world; the fixture never deletes it.
  SwitchControls* hub = nullptr;
  std::vector<std::string> fired;
};

TEST_F(SwitchControlsSceneTest, WithoutAGamepadNothingFiresAndEveryAxisReadsZero) {
  Listen(hub->A_pressed, "A");
  world.RunFrames(5);
  EXPECT_TRUE(fired.empty());
  // The last name differs from the axis names before it, and it too must read as 0 instead of
  // failing.
  for (const char* name : {"RX", "RY", "LX", "LY", "AngleX", "AngleY", "AngleZ", "Nothing"})
    EXPECT_EQ(SwitchControls::getAxisVal(name), 0.0f) << name;
}

TEST_F(SwitchControlsSceneTest, ButtonsFireOncePerPressAndReleaseAndCountTheirHeldTime) {
  Listen(hub->A_pressed, "A down");
  Listen(hub->A_released, "A up");
  Listen(hub->LEFT_pressed, "pad left");
  Listen(hub->ZR_pressed, "ZR");
  world.Queue(Press(GamepadButton::A));
  world.RunFrames(30);
  EXPECT_TRUE(SwitchControls::IsButtonPressed("A"));
  // Thirty frames should add up to about 0.5 s, or 1/60 s each; the tolerance of 0.02 leaves room
  // for one frame (0.0167) either way.
  EXPECT_NEAR(SwitchControls::GetPressedTime("A"), 0.5f, 0.02f);
  world.Queue(Lift(GamepadButton::A));
  world.Queue(Press(GamepadButton::DpadLeft));
  // The trigger arrives as an axis, yet at 0.9 it must fire ZR like a button.
  world.Queue(Axis(GamepadAxis::RightTrigger, 0.9f));
  world.RunFrames(2);
  // A was held for thirty frames but appears once, so holding does not fire the event again.
  EXPECT_EQ(fired, (std::vector<std::string>{"A down", "A up", "pad left", "ZR"}));
  EXPECT_EQ(SwitchControls::GetPressedTime("A"), 0.0f) << "a release resets its counter";
  EXPECT_FALSE(SwitchControls::IsButtonPressed("A"));
}

TEST_F(SwitchControlsSceneTest, SticksReadByNameWithADeadZoneAndPushedFarTheyPress) {
  Listen(hub->L_STICK_UP_pressed, "left stick up");
  Listen(hub->R_STICK_LEFT_pressed, "right stick left");
  world.Queue(Axis(GamepadAxis::LeftY, 0.8f));
  world.Queue(Axis(GamepadAxis::RightX, -0.6f));
  world.Queue(Axis(GamepadAxis::LeftX, 0.05f));
  world.RunFrames(1);
  // The value comes through unscaled: the dead zone cuts small readings to zero and leaves larger
  // ones as they were.
  EXPECT_FLOAT_EQ(SwitchControls::getAxisVal("LY"), 0.8f);
  EXPECT_FLOAT_EQ(SwitchControls::getAxisVal("RX"), -0.6f);
  EXPECT_EQ(SwitchControls::getAxisVal("LX"), 0.0f) << "inside the dead zone";
  EXPECT_EQ(fired, (std::vector<std::string>{"left stick up", "right stick left"}));
}

TEST_F(SwitchControlsSceneTest, UnpluggingMidPressReleasesTheButton) {
  Listen(hub->B_released, "B up");
  world.Queue(Pad(InputEventType::GamepadConnection, 0, 0, true));
  world.Queue(Press(GamepadButton::B));
  world.Queue(Axis(GamepadAxis::LeftX, 1));
  world.RunFrames(2);
  // No lift of B is queued, so the release heard below can only come from the disconnection; the
  // fully pushed stick must fall back to 0 as well.
  world.Queue(Pad(InputEventType::GamepadConnection, 0, 0, false));
  world.RunFrames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"B up"}));
  EXPECT_EQ(SwitchControls::getAxisVal("LX"), 0.0f);
}

TEST_F(SwitchControlsSceneTest, EventsByValueCoverTheFaceButtonsAndThePadOnly) {
  // Addresses are compared, so the lookup must return the hub's own event objects, the ones
  // listeners are attached to.
  EXPECT_EQ(hub->GetSwitchControlEvent(int(SwitchControlEvents::X_PRESSED)), &hub->X_pressed);
  EXPECT_EQ(hub->GetSwitchControlEvent(int(SwitchControlEvents::B_RELEASED)), &hub->B_released);
  EXPECT_EQ(hub->GetSwitchControlEvent(int(SwitchControlEvents::LEFT_PRESSED)), &hub->LEFT_pressed);
  EXPECT_EQ(hub->GetSwitchControlEvent(int(SwitchControlEvents::UP_RELEASED)), &hub->UP_released);
  EXPECT_EQ(hub->GetSwitchControlEvent(int(SwitchControlEvents::DOWN_PRESSED)), &hub->DOWN_pressed);
  // Capture surrounds just the call with the unknown value, so the last captured entry is its
  // message.
  Log::StartCapture();
  EXPECT_EQ(hub->GetSwitchControlEvent(16), nullptr);
  Log::StopCapture();
  // Asserted, not expected, because back() on an empty list is undefined.
  ASSERT_FALSE(Log::Captured().empty());
  EXPECT_EQ(Log::Captured().back().text,
            "GetSwitchControlEvent() reached an event that was not implemented, will return null");
  Log::ClearCaptured();
}

TEST_F(SwitchControlsSceneTest, AnAccelerationReadsWithItsSmallComponentsDropped) {
  // The cut is made per component and ignores the sign: 0.1 and -0.2 become 0 while 0.5 stays. The
  // whole vector is about 0.55 long, so a test on its length would not give this result.
  hub->R_Acceleration = {0.1f, -0.2f, 0.5f};
  Vector3 a = SwitchControls::getVectorVal("Acceleration");
  EXPECT_EQ(a, Vector3(0, 0, 0.5f));
  hub->blockInteraction = true;
  EXPECT_EQ(SwitchControls::getVectorVal("Angle"), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace velbrook::hoistling
