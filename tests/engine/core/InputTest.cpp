/*
 * Drives input state frame by frame with hand-made events, then tests scripts that store such
 * events by frame number. Each BeginFrame call stands for one frame and takes the events that
 * arrived for it; an empty list still advances touches to their next phase. Script tests write a
 * JSON file into the test world's data folder and load it back.
 */
#include <gtest/gtest.h>

#include "engine/app/InputScript.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Fills in what most events need; tests for keys set the key afterwards. For a Focus event the
// flag tells whether focus was gained, so false means lost.
InputEvent Ev(InputEventType t, int id = 0, Vector2 p = {0, 0}, bool flag = false) {
  InputEvent e;
  e.type = t;
  e.id = id;
  e.position = p;
  e.flag = flag;
  return e;
}

TEST(InputState, ATapWithinOneFrameBeginsThenEndsInTheNext) {
  InputState s;
  // Both events arrive together, but the release is held back a frame. Otherwise code that polls
  // once per frame could miss the tap: frame one shows Began, frame two Ended, frame three no
  // touch.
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
  // The delta covers the whole frame: (3, 0) and then (2, 1) add up to (5, 1), not just the last
  // step.
  s.BeginFrame(
      {Ev(InputEventType::TouchMove, 0, {3, 0}), Ev(InputEventType::TouchMove, 0, {5, 1})});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(5, 1));
  s.BeginFrame({});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(s.GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(InputState, LosingFocusReleasesEveryFingerButtonAndKey) {
  InputState s;
  InputEvent key = Ev(InputEventType::KeyDown);
  key.key = KeyCode::N;
  s.BeginFrame({Ev(InputEventType::TouchDown, 0), Ev(InputEventType::MouseDown, 0), key});
  s.BeginFrame({Ev(InputEventType::TouchMove, 0, {1, 1})});
  // No release events will come for what is held, so losing focus has to produce them. The finger
  // ends as Canceled rather than Ended, which lets a game tell an interruption from a real
  // release.
  s.BeginFrame({Ev(InputEventType::Focus, 0, {0, 0}, false)});
  EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(s.GetMouseButtonUp(0));
  EXPECT_FALSE(s.GetMouseButton(0));
  EXPECT_TRUE(s.GetKeyUp(KeyCode::N));
  // The cancelled touch is visible for one frame and then dropped.
  s.BeginFrame({});
  EXPECT_EQ(s.touchCount(), 0);
}

TEST(InputState, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  InputState s;
  s.SetMultiTouchEnabled(false);
  s.BeginFrame({Ev(InputEventType::TouchDown, 4), Ev(InputEventType::TouchDown, 5)});
  ASSERT_EQ(s.touchCount(), 1);
  // The surviving touch keeps its own finger id and is not renumbered to 0.
  EXPECT_EQ(s.GetTouch(0).fingerId, 4);
}

TEST(InputScript, SavesAndLoadsTheSameEventsAtTheSameFrames) {
  TestWorld w;
  InputScript script;
  InputEvent down = Ev(InputEventType::TouchDown, 0, {100, 200});
  InputEvent key = Ev(InputEventType::KeyDown);
  key.key = KeyCode::Home;
  // Two events share frame 3, so the round trip must keep their order as well as their frame.
  script.Add(3, down);
  script.Add(3, key);
  script.Add(9, Ev(InputEventType::Focus, 0, {0, 0}, false));
  std::string file = w.dataDir() + "/input.json";
  ASSERT_TRUE(script.Save(file));
  std::string error;
  auto loaded = InputScript::Load(file, error);
  ASSERT_TRUE(loaded) << error;
  auto at3 = loaded->EventsAt(3);
  ASSERT_EQ(at3.size(), 2u);
  EXPECT_EQ(at3[0].type, InputEventType::TouchDown);
  EXPECT_EQ(at3[0].position, Vector2(100, 200));
  EXPECT_EQ(at3[1].key, KeyCode::Home);
  ASSERT_EQ(loaded->EventsAt(9).size(), 1u);
  EXPECT_FALSE(loaded->EventsAt(9)[0].flag);
  EXPECT_EQ(loaded->lastFrame(), 9u);
}

TEST(InputScript, KeyAndTapExpandIntoDownAndUpOnConsecutiveFrames) {
  TestWorld w;
  std::string file = w.dataDir() + "/s.json";
  // One script entry stands for two events: the key goes down on frame 5 and up on 6, the tap down
  // on 7 and up on 8.
  Files::WriteAllText(file, R"({"events": [{"frame": 5, "type": "key", "key": "N"},
                                          {"frame": 7, "type": "tap", "x": 1, "y": 2}]})");
  std::string error;
  auto s = InputScript::Load(file, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->EventsAt(5)[0].type, InputEventType::KeyDown);
  EXPECT_EQ(s->EventsAt(6)[0].type, InputEventType::KeyUp);
  EXPECT_EQ(s->EventsAt(7)[0].type, InputEventType::TouchDown);
  EXPECT_EQ(s->EventsAt(8)[0].type, InputEventType::TouchUp);
}

TEST(InputScript, ABadEventIsAClearError) {
  TestWorld w;
  std::string file = w.dataDir() + "/bad.json";
  Files::WriteAllText(file, R"({"events": [{"frame": 1, "type": "key", "key": "Nope"}]})");
  std::string error;
  EXPECT_FALSE(InputScript::Load(file, error));
  // The message gives the file, the event's index counted from 0, and the unknown name.
  EXPECT_EQ(error, file + ": event 0: unknown key \"Nope\"");
}

}  // namespace
}  // namespace velbrook::test
