/*
 * Checks the input script, a list of input events by frame number that can be recorded, saved as
 * JSON, loaded and asked for the events of a frame. Some tests go through a file in the world's
 * data folder to prove that a round trip keeps the events; others parse text directly. Loading and
 * parsing report trouble by an empty result and a message that names the source and, where one is
 * to blame, the event. Recording is held to limits too, so that a saved script can be loaded
 * again.
 */
#include "engine/app/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/files/Files.h"
#include "engine/core/loop/Input.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Fills the shared event fields, whose meaning depends on the type: id can be a touch, a pad
// button or an axis, position can be a point, a window size or an axis value in x, and flag is the
// on or off of focus and connection. A key has to be set afterwards.
InputEvent Ev(InputEventType t, int id = 0, Vector2 p = {0, 0}, bool flag = false) {
  InputEvent e;
  e.type = t;
  e.id = id;
  e.position = p;
  e.flag = flag;
  return e;
}

TEST(InputScript, SavesAndLoadsTheSameEventsAtTheSameFrames) {
  TestWorld w;
  InputScript script;
  InputEvent down = Ev(InputEventType::TouchDown, 0, {100, 200});
  InputEvent key = Ev(InputEventType::KeyDown);
  key.key = KeyCode::Home;
  script.Add(3, down);
  // The second event on frame 3; both have to come back, in the order they were added.
  script.Add(3, key);
  script.Add(9, Ev(InputEventType::Focus, 0, {0, 0}, false));
  std::string file = w.dataDir() + "/input.json";
  ASSERT_TRUE(script.Save(file));
  std::string error;
  auto loaded = InputScript::Load(file, error);
  // Has to stop the test on failure, as the lines below dereference the result.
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

TEST(InputScript, KeyTapAndPadExpandIntoDownAndUpOnConsecutiveFrames) {
  TestWorld w;
  std::string file = w.dataDir() + "/s.json";
  // The events lie two frames apart, so each release has a frame of its own: 5 and 6, 7 and 8, 9
  // and 10.
  Files::WriteAllText(file, R"({"events": [{"frame": 5, "type": "key", "key": "N"},
                                          {"frame": 7, "type": "tap", "x": 1, "y": 2},
                                          {"frame": 9, "type": "pad", "button": "A"}]})");
  std::string error;
  auto s = InputScript::Load(file, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->EventsAt(5)[0].type, InputEventType::KeyDown);
  EXPECT_EQ(s->EventsAt(6)[0].type, InputEventType::KeyUp);
  EXPECT_EQ(s->EventsAt(7)[0].type, InputEventType::TouchDown);
  EXPECT_EQ(s->EventsAt(8)[0].type, InputEventType::TouchUp);
  EXPECT_EQ(s->EventsAt(9)[0].type, InputEventType::GamepadButtonDown);
  EXPECT_EQ(s->EventsAt(10)[0].type, InputEventType::GamepadButtonUp);
  // The release has to name the button as well, not only the press.
  EXPECT_EQ(s->EventsAt(10)[0].id, int(GamepadButton::A));
}

TEST(InputScript, GamepadEventsReplayAsRecorded) {
  TestWorld w;
  InputScript script;
  script.Add(2, Ev(InputEventType::GamepadConnection, 0, {0, 0}, true));
  script.Add(3, Ev(InputEventType::GamepadButtonDown, int(GamepadButton::DpadLeft)));
  // The axis value travels in position.x. A quarter is exact in binary, so it can be compared for
  // equality after the trip through text.
  script.Add(4, Ev(InputEventType::GamepadAxis, int(GamepadAxis::RightY), {-0.25f, 0}));
  std::string file = w.dataDir() + "/pad.json";
  ASSERT_TRUE(script.Save(file));
  std::string error;
  auto loaded = InputScript::Load(file, error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_TRUE(loaded->EventsAt(2).at(0).flag);
  EXPECT_EQ(loaded->EventsAt(3).at(0).id, int(GamepadButton::DpadLeft));
  EXPECT_EQ(loaded->EventsAt(4).at(0).id, int(GamepadAxis::RightY));
  EXPECT_EQ(loaded->EventsAt(4).at(0).position.x, -0.25f);
}

TEST(InputScript, ABadEventIsAClearError) {
  TestWorld w;
  std::string file = w.dataDir() + "/bad.json";
  Files::WriteAllText(file, R"({"events": [{"frame": 1, "type": "key", "key": "Nope"}]})");
  std::string error;
  EXPECT_FALSE(InputScript::Load(file, error));
  // Events are counted from 0, and the message starts with the path given to Load.
  EXPECT_EQ(error, file + ": event 0: unknown key \"Nope\"");
}

// A faulty script and the whole message it must produce, so a change of wording in the parser has
// to be made here too.
struct BadScript {
  const char* name;
  const char* text;
  const char* error;
};

class BadInputScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadInputScript, IsAnErrorNamingTheFileTheEventAndTheField) {
  std::string error;
  // The second argument is just the name that messages use; the text itself is passed in.
  EXPECT_FALSE(InputScript::Parse(GetParam().text, "s.json", error));
  EXPECT_EQ(error, GetParam().error);
}

// Puts a valid event before the faulty one, so a correct message has to say event 1 and a parser
// that always reported 0 would fail. The argument must be a string literal, since it is joined to
// its neighbours at compile time.
#define EVENT(e) "{\"events\": [{\"frame\": 1, \"type\": \"quit\"}, " e "]}"
// Besides wrong types and missing fields, the cases try numbers that a careless conversion would
// let through. 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits.
// 18446744073709551615 is the largest 64-bit value, so the frame after it, where a tap lifts,
// would wrap to 0. 1e300 and -1e39 fit a double but not a float, whose limit is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BadInputScript,
    ::testing::Values(
        BadScript{"NoEvents", R"({"event": []})",
                  "s.json: an input script holds { \"events\": [...] }"},
        BadScript{"EventNotAnObject", EVENT("7"), "s.json: event 1: an event must be an object"},
        BadScript{"FrameZero", EVENT(R"({"frame": 0, "type": "quit"})"),
                  "s.json: event 1: needs \"frame\", a frame number from 1 to 5184000"},
        BadScript{"FrameAtTheEndOfTime",
                  EVENT(R"({"frame": 18446744073709551615, "type": "tap", "x": 1, "y": 1})"),
                  "s.json: event 1: needs \"frame\", a frame number from 1 to 5184000"},
        BadScript{"FrameAFraction", EVENT(R"({"frame": 2.5, "type": "quit"})"),
                  "s.json: event 1: needs \"frame\", a frame number from 1 to 5184000"},
        BadScript{"UnknownType", EVENT(R"({"frame": 2, "type": "jump"})"),
                  "s.json: event 1: unknown type \"jump\""},
        BadScript{"IdAString",
                  EVENT(R"({"frame": 2, "type": "touchDown", "id": "a", "x": 1, "y": 1})"),
                  "s.json: event 1: \"id\" must be a whole number"},
        BadScript{"IdBeyondAnInt",
                  EVENT(R"({"frame": 2, "type": "touchDown", "id": 1e30, "x": 1, "y": 1})"),
                  "s.json: event 1: \"id\" must be a whole number"},
        BadScript{
            "ButtonBeyondAnInt",
            EVENT(R"({"frame": 2, "type": "mouseDown", "button": 4294967296, "x": 1, "y": 1})"),
            "s.json: event 1: \"button\" must be a whole number"},
        BadScript{"PositionAString",
                  EVENT(R"({"frame": 2, "type": "touchMove", "x": "1", "y": 1})"),
                  "s.json: event 1: \"x\" and \"y\" must be numbers"},
        BadScript{"PositionBeyondAFloat",
                  EVENT(R"({"frame": 2, "type": "touchMove", "x": 1e300, "y": 1})"),
                  "s.json: event 1: \"x\" and \"y\" must be numbers"},
        BadScript{"NoPosition", EVENT(R"({"frame": 2, "type": "touchMove", "x": 1})"),
                  "s.json: event 1: needs \"x\" and \"y\" or \"world\""},
        BadScript{"WorldOfThree", EVENT(R"({"frame": 2, "type": "touchMove", "world": [1, 2, 3]})"),
                  "s.json: event 1: \"world\" must be [x, y]"},
        BadScript{"WorldBeyondAFloat",
                  EVENT(R"({"frame": 2, "type": "touchMove", "world": [1, -1e39]})"),
                  "s.json: event 1: \"world\" must be [x, y]"},
        BadScript{"OnNotABoolean", EVENT(R"({"frame": 2, "type": "focus", "on": "yes"})"),
                  "s.json: event 1: \"on\" must be true or false"},
        BadScript{"WidthAString",
                  EVENT(R"({"frame": 2, "type": "resize", "width": "big", "height": 9})"),
                  "s.json: event 1: \"width\" must be a whole number of pixels from 1 to 8192"},
        BadScript{"WidthTooLarge",
                  EVENT(R"({"frame": 2, "type": "resize", "width": 65536, "height": 9})"),
                  "s.json: event 1: \"width\" must be a whole number of pixels from 1 to 8192"},
        BadScript{"HeightZero", EVENT(R"({"frame": 2, "type": "resize", "width": 9, "height": 0})"),
                  "s.json: event 1: \"height\" must be a whole number of pixels from 1 to 8192"},
        BadScript{"KeyNotAString", EVENT(R"({"frame": 2, "type": "key", "key": 5})"),
                  "s.json: event 1: needs \"key\""},
        BadScript{"PadButtonUnknown", EVENT(R"({"frame": 2, "type": "pad", "button": "Z"})"),
                  "s.json: event 1: unknown gamepad button \"Z\""},
        BadScript{"PadButtonMissing", EVENT(R"({"frame": 2, "type": "padDown"})"),
                  "s.json: event 1: needs \"button\""},
        BadScript{"PadAxisUnknown",
                  EVENT(R"({"frame": 2, "type": "padAxis", "axis": "Wheel", "value": 0})"),
                  "s.json: event 1: unknown gamepad axis \"Wheel\""},
        BadScript{"PadAxisBeyondTheStick",
                  EVENT(R"({"frame": 2, "type": "padAxis", "axis": "LeftX", "value": 1.5})"),
                  "s.json: event 1: needs \"value\", a number from -1 to 1"},
        BadScript{"PadAxisValueAString",
                  EVENT(R"({"frame": 2, "type": "padAxis", "axis": "LeftX", "value": "1"})"),
                  "s.json: event 1: needs \"value\", a number from -1 to 1"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef EVENT

TEST(InputScript, ANumberBeyondADoubleIsMalformedJsonNamingTheFile) {
  std::string error;
  // 1e400 does not fit a double, so the JSON itself is refused before events are looked at, and
  // the message has no event number. This holds even though a quit event has no use for x.
  EXPECT_FALSE(
      InputScript::Parse(R"({"events":[{"frame":1,"type":"quit","x":1e400}]})", "s.json", error));
  // Only the beginning is compared; the rest, printed on failure, is the detail of the JSON error.
  EXPECT_EQ(error.rfind("s.json: malformed JSON: ", 0), 0u) << error;
}

TEST(InputScript, ATapOnTheLastFrameLiftsOnTheFrameAfter) {
  std::string text = R"({"events": [{"frame": 5184000, "type": "tap", "x": 1, "y": 1}]})";
  std::string error;
  auto s = InputScript::Parse(text, "s.json", error);
  ASSERT_TRUE(s) << error;
  // The limit applies to the frame written in the script. The release that a tap adds may fall one
  // frame beyond it, at 5184001, and must not be dropped or wrap round to frame 0.
  EXPECT_EQ(s->EventsAt(5184000)[0].type, InputEventType::TouchDown);
  EXPECT_EQ(s->EventsAt(5184001)[0].type, InputEventType::TouchUp);
  EXPECT_TRUE(s->EventsAt(0).empty());
}

// What is recorded is what can be replayed: an event that could not be is not kept.
TEST(InputScript, RecordsOnlyEventsThatCanBeReplayed) {
  TestWorld w;
  InputScript script;
  float inf = std::numeric_limits<float>::infinity();
  // JSON has no way to write infinity or NaN as a number, so Add has to turn such positions away.
  EXPECT_FALSE(script.Add(2, Ev(InputEventType::TouchMove, 0, {inf, 1})));
  EXPECT_FALSE(script.Add(2, Ev(InputEventType::MouseMove, 0, {1, std::nanf("")})));
  // A resize carries its width and height in position, and 65536 is above the 8192 that parsing
  // accepts.
  EXPECT_FALSE(script.Add(2, Ev(InputEventType::Resize, 0, {65536, 65536})));
  // One past the last frame a script may name; the saved file would be refused on loading.
  EXPECT_FALSE(script.Add(InputScript::kLastFrame + 1, Ev(InputEventType::Quit)));
  EXPECT_TRUE(script.Add(3, Ev(InputEventType::Resize, 0, {1024, 768})));
  EXPECT_TRUE(script.Add(3, Ev(InputEventType::TouchMove, 0, {0.5f, 7})));
  std::string file = w.dataDir() + "/rec.json";
  ASSERT_TRUE(script.Save(file));
  std::string error;
  auto loaded = InputScript::Load(file, error);
  ASSERT_TRUE(loaded) << error;
  // Counts events and not frames: both accepted events are on frame 3, and the four refused ones
  // left no trace.
  EXPECT_EQ(loaded->size(), 2u);
  EXPECT_EQ(loaded->EventsAt(3)[0].position, Vector2(1024, 768));
  EXPECT_EQ(loaded->EventsAt(3)[1].position, Vector2(0.5f, 7));
}

}  // namespace
}  // namespace velbrook::test
