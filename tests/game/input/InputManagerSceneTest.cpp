/*
 * Checks how the input manager turns mouse and finger events into one touch per frame and hands it
 * to registered receivers. A test queues raw events, runs a frame and reads what recording
 * receivers heard: first the category that fits the phase (down, move, held or up), then the touch
 * test. Movement is measured from the last touch that was handed out completely, and is turned
 * into world units for each receiver's own depth. Several tests pin down what keeps that record
 * unchanged, such as a dropped press, a failing receiver or a visible menu. Platform and menu
 * query are static state, so scope objects put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/loop/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Hears every category and writes down what it heard, in order.
class Recorder : public Behaviour,
                 public ITouchTest,
                 public IOnTouchDown,
                 public IOnTouchUp,
                 public IOnTouchMove,
                 public IOnTouchHeld {
 public:
  std::vector<std::string> heard;
  std::vector<Vector3> deltas;
  std::vector<Touch> tested;
  // Runs inside the dispatch, after the call was written down.
  std::function<void(const std::string&)> during;

  // Registration follows the enabled state, so the tests can make a receiver join or leave by
  // switching its object or component.
  void OnEnable() override { InputManager::RegisterTouchReceiver(this); }
  void OnDisable() override { InputManager::UnregisterTouchReceiver(this); }
  void OnTouchDown() override { Hear("down"); }
  void OnTouchUp(Vector3 delta) override {
    // Stored before Hear, so the delta is already there when the callback runs.
    deltas.push_back(delta);
    Hear("up");
  }
  void OnTouchMove(Vector3 delta) override {
    deltas.push_back(delta);
    Hear("move");
  }
  void OnTouchHeld() override { Hear("held"); }
  void OnTouchTest(Touch touch) override {
    tested.push_back(touch);
    Hear("test");
  }

 private:
  void Hear(const std::string& what) {
    // Written down first, so the call stays on record even when the callback disables this
    // receiver.
    heard.push_back(what);
    if (during) during(what);
  }
};

// Only moves and releases, like the crane arm.
class DepthProbe : public Behaviour, public IOnTouchMove, public IOnTouchUp {
 public:
  std::vector<Vector3> moves, ups;
  void OnEnable() override { InputManager::RegisterTouchReceiver(this); }
  void OnDisable() override { InputManager::UnregisterTouchReceiver(this); }
  void OnTouchMove(Vector3 delta) override { moves.push_back(delta); }
  void OnTouchUp(Vector3 delta) override { ups.push_back(delta); }
};

// Fails on every press but takes no part in moves or releases, so the rest of a gesture can still
// get through.
class JammedPress : public Behaviour, public IOnTouchDown {
 public:
  void OnEnable() override { InputManager::RegisterTouchReceiver(this); }
  void OnDisable() override { InputManager::UnregisterTouchReceiver(this); }
  void OnTouchDown() override { throw std::runtime_error("the hook is jammed"); }
};

// Other late work of the frame; the input manager must come after it.
class LateWorker : public Behaviour {
 public:
  // True only between this object's late update and its next update, so reading it during a
  // dispatch tells which of the two came first.
  bool doneThisFrame = false;
  void OnUpdate() override { doneThisFrame = false; }
  void OnLateUpdate() override { doneThisFrame = true; }
};

// The destructor also runs when an ASSERT leaves the test early, so later tests find the desktop
// again. It always restores the desktop, not the platform that was set before.
struct PlatformScope {
  explicit PlatformScope(RuntimePlatform p) { Application::SetPlatform(p); }
  ~PlatformScope() { Application::SetPlatform(RuntimePlatform::Desktop); }
};

// Kept outside the scope object so that the query can read it without a capture.
bool menuShows = false;
struct MenuScope {
  MenuScope() {
    menuShows = false;
    InputManager::SetMainMenuVisibleQuery([] { return menuShows; });
  }
  // The query belongs to the InputManager class and outlives the test's world, so it has to be
  // removed here.
  ~MenuScope() { InputManager::SetMainMenuVisibleQuery(nullptr); }
};

// 1280 x 720 pixels; an orthographic size of 5 makes one pixel 10 / 720 world units.
constexpr float kOrthoUnitsPerPixel = 10.0f / 720.0f;

class InputManagerSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = &world.CreateWith<InputManager>("InputManager");
    GameObject& cam = world.Create("Main Camera");
    cam.SetTag("MainCamera");
    // Ten units in front of the plane z 0, so receivers at z 0 and z 10 are at distances 10 and
    // 20.
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<Camera>();
    world.RunFrames(1);
  }

  // Receivers are called in the order in which they are made here, and several tests depend on who
  // comes first. The z sets the depth at which movement is measured.
  template <class T>
  T& Receiver(const std::string& name, float z = 0) {
    GameObject& g = world.Create(name);
    g.transform().SetPosition({0, 0, z});
    return g.AddComponent<T>();
  }

  // One mouse gesture: press, then moves (one a frame), then release, each in its own frame.
  void MouseGesture(Vector2 from, const std::vector<Vector2>& moves) {
    world.MouseDown(from.x, from.y);
    world.RunFrames(1);
    Vector2 at = from;
    for (Vector2 m : moves) {
      at = m;
      world.MouseMove(at.x, at.y);
      world.RunFrames(1);
    }
    // The release happens where the pointer already is, so it carries no movement of its own.
    world.MouseUp(at.x, at.y);
    world.RunFrames(1);
  }

  GameTestWorld world;
  InputManager* manager = nullptr;
  Camera* camera = nullptr;
};

struct MouseCase {
  const char* name;
  // Events of each frame, in order.
  std::vector<std::vector<InputEvent>> frames;
  std::vector<TouchPhase> expected;
};

// Button 0 is the one that becomes a touch; the table below also presses button 1 to show that it
// does not.
InputEvent Down(float x, float y) {
  return {InputEventType::MouseDown, 0, {x, y}};
}
InputEvent Up(float x, float y) {
  return {InputEventType::MouseUp, 0, {x, y}};
}
InputEvent Move(float x, float y) {
  return {InputEventType::MouseMove, 0, {x, y}};
}

TEST_F(InputManagerSceneTest, MouseIsConvertedToOneTouchOnADesktop) {
  using P = TouchPhase;
  // One pixel across still counts as resting, but one across and one up, about 1.41 pixels long,
  // is a move, so the two axes are judged together.
  const std::vector<MouseCase> cases = {
      {"press", {{Down(100, 100)}}, {P::Began}},
      {"press and release in one frame give no release",
       {{Down(100, 100), Up(100, 100)}, {}, {}},
       {P::Began}},
      {"one pixel diagonally moves", {{Down(100, 100)}, {Move(101, 101)}}, {P::Began, P::Moved}},
      {"one pixel across rests", {{Down(100, 100)}, {Move(101, 100)}}, {P::Began, P::Stationary}},
      {"a held button rests", {{Down(100, 100)}, {}, {}}, {P::Began, P::Stationary, P::Stationary}},
      {"release ends", {{Down(100, 100)}, {Up(130, 100)}}, {P::Began, P::Ended}},
      {"the other buttons are no touch", {{{InputEventType::MouseDown, 1, {100, 100}}}, {}}, {}},
      {"a mouse moving without a button is no touch", {{Move(100, 100)}, {Move(300, 300)}}, {}},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new receiver, so its record starts empty.
    Recorder& r = Receiver<Recorder>(c.name);
    for (const auto& frame : c.frames) {
      // All events of one inner list are queued before the frame runs, so they arrive together.
      for (const InputEvent& e : frame) world.Queue(e);
      world.RunFrames(1);
    }
    std::vector<TouchPhase> phases;
    for (const Touch& t : r.tested) phases.push_back(t.phase);
    EXPECT_EQ(phases, c.expected);
    // Leave no button held for the next case.
    world.MouseUp(0, 0);
    // Button 1 is released too, because one case presses it.
    world.MouseUp(0, 0, 1);
    world.RunFrames(1);
    Destroy(&r.gameObject());
    world.RunFrames(1);
  }
}

TEST_F(InputManagerSceneTest, ConvertedMouseTouchCarriesTheMovementSinceTheLastFrame) {
  Recorder& r = Receiver<Recorder>("Receiver");
  // Sets the position from which the press is measured: (100, 90) - (40, 50) gives the (60, 40)
  // expected below. Even a press has a delta, since the mouse moved before it.
  world.MouseMove(40, 50);
  world.RunFrames(1);
  world.MouseDown(100, 90);
  world.RunFrames(1);
  world.MouseMove(130, 70);
  world.RunFrames(1);

  ASSERT_EQ(r.tested.size(), 2u);
  EXPECT_EQ(r.tested[0].fingerId, 0);
  EXPECT_EQ(r.tested[0].position, Vector2(100, 90));
  EXPECT_EQ(r.tested[0].deltaPosition, Vector2(60, 40));
  EXPECT_EQ(r.tested[1].position, Vector2(130, 70));
  EXPECT_EQ(r.tested[1].deltaPosition, Vector2(30, -20));
  EXPECT_EQ(r.heard, (std::vector<std::string>{"down", "test", "move", "test"}));
}

TEST_F(InputManagerSceneTest, EveryPlatformHandsOnlyTheFirstFingerOn) {
  for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android}) {
    SCOPED_TRACE(platform == RuntimePlatform::Desktop ? "desktop" : "touch device");
    PlatformScope scope(platform);
    Recorder& r = Receiver<Recorder>("Receiver");
    world.Touch(0).Down(100, 100);
    world.Touch(1).Down(600, 300);
    world.RunFrames(1);
    // Only the second finger moves, so the first one must be reported as held and not as moved.
    world.Touch(1).Move(700, 300);
    world.RunFrames(1);
    world.Touch(0).Up(100, 100);
    world.RunFrames(1);

    EXPECT_EQ(r.heard, (std::vector<std::string>{"down", "test", "held", "test", "up", "test"}));
    for (const Touch& t : r.tested) {
      EXPECT_EQ(t.fingerId, 0);
      EXPECT_EQ(t.position, Vector2(100, 100));
    }
    // The second finger is still down; lifting it keeps it from reaching the next platform's run.
    world.Touch(1).Up(700, 300);
    world.RunFrames(1);
    Destroy(&r.gameObject());
    world.RunFrames(1);
  }
}

TEST_F(InputManagerSceneTest, FingerDownHidesTheMouseAndATouchDeviceNeverReadsIt) {
  Recorder& desktop = Receiver<Recorder>("Desktop");
  world.Touch(0).Down(100, 100);
  // Finger and mouse go down in the same frame at different places, so the position tells which of
  // them was used.
  world.MouseDown(500, 500);
  world.RunFrames(1);
  world.Touch(0).Up(100, 100);
  world.RunFrames(1);
  for (const Touch& t : desktop.tested) EXPECT_EQ(t.position, Vector2(100, 100));
  world.MouseUp(500, 500);
  world.RunFrames(1);
  Destroy(&desktop.gameObject());
  world.RunFrames(1);

  // Set only now, so the first half ran on the desktop; it lasts to the end of the test.
  PlatformScope touchDevice(RuntimePlatform::Android);
  Recorder& phone = Receiver<Recorder>("Phone");
  world.MouseDown(500, 500);
  world.RunFrames(1);
  EXPECT_TRUE(phone.heard.empty()) << "the mouse is not read on a touch device";
}

struct DepthCase {
  const char* name;
  bool orthographic;
  // World x movement of 100 pixels for receivers at z 0 and z 10 (camera at z -10).
  float nearDelta, farDelta;
};

TEST_F(InputManagerSceneTest, EveryReceiverGetsTheMovementAtItsOwnDepth) {
  // Perspective, 60 degrees: the view is 2 d tan 30 high at distance d, over 720 pixels.
  const float perspectivePerPixel = 2.0f * std::tan(30.0f * math::kDeg2Rad) / 720.0f;
  // In perspective 100 pixels are about 1.60 units at distance 10 and twice that, 3.21, at
  // distance 20. The orthographic view has no such growth: 100 * 10 / 720 is about 1.39 at both
  // depths.
  const std::vector<DepthCase> cases = {
      {"perspective", false, 100 * 10 * perspectivePerPixel, 100 * 20 * perspectivePerPixel},
      {"orthographic", true, 100 * kOrthoUnitsPerPixel, 100 * kOrthoUnitsPerPixel},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographic = c.orthographic;
    DepthProbe& nearProbe = Receiver<DepthProbe>("Near", 0);
    DepthProbe& farProbe = Receiver<DepthProbe>("Far", 10);
    // First 100 pixels across, then 100 up. Pixels have the same size on both axes, so moves[0].x
    // and moves[1].y share one expected value.
    MouseGesture({640, 360}, {{740, 360}, {740, 460}});

    ASSERT_EQ(nearProbe.moves.size(), 2u);
    ASSERT_EQ(farProbe.moves.size(), 2u);
    EXPECT_NEAR(nearProbe.moves[0].x, c.nearDelta, 1e-4);
    EXPECT_NEAR(farProbe.moves[0].x, c.farDelta, 1e-4);
    EXPECT_NEAR(nearProbe.moves[1].y, c.nearDelta, 1e-4);
    EXPECT_NEAR(farProbe.moves[1].y, c.farDelta, 1e-4);
    EXPECT_NEAR(nearProbe.moves[0].y, 0, 1e-4);
    EXPECT_NEAR(nearProbe.moves[0].z, 0, 1e-4);
    EXPECT_NEAR(farProbe.moves[0].z, 0, 1e-4);
    // The release did not move: no delta at either depth.
    ASSERT_EQ(farProbe.ups.size(), 1u);
    EXPECT_NEAR(glm::length(farProbe.ups[0]), 0, 1e-4);
    Destroy(&nearProbe.gameObject());
    Destroy(&farProbe.gameObject());
    world.RunFrames(1);
  }
}

TEST_F(InputManagerSceneTest, PressOnTheUserInterfaceIsDroppedButTheRestOfTheGestureIsNot) {
  GameObject& canvas = world.Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& button = world.Create("Button", &canvas);
  RectTransform& rect = RectTransform::Ensure(button);
  rect.SetSizeDelta({100, 100});
  rect.SetAnchoredPosition({-400, 0});  // x 190 to 290, y 310 to 410 on the screen
  button.AddComponent<Image>();
  Recorder& r = Receiver<Recorder>("Receiver");

  // A gesture beside the button leaves (600, 360) as the last touch, the point from which the next
  // movement is measured.
  MouseGesture({600, 360}, {});
  r.heard.clear();
  r.deltas.clear();
  world.MouseDown(240, 360);
  world.RunFrames(1);
  EXPECT_TRUE(r.heard.empty()) << "no receiver hears a press on the user interface";
  // The dropped press is not recorded either, so the last touch is still the end of the earlier
  // gesture.
  EXPECT_EQ(manager->lastTouch.position, Vector2(600, 360));

  world.MouseMove(262, 360);
  world.RunFrames(1);
  // A second frame without any event gives the held call between the move and the release.
  world.RunFrames(1);
  world.MouseUp(262, 360);
  world.RunFrames(1);

  EXPECT_EQ(r.heard, (std::vector<std::string>{"move", "test", "held", "test", "up", "test"}));
  // The first move is measured from the last touch handed out: the end of the last gesture.
  ASSERT_EQ(r.deltas.size(), 2u);
  // From 600 to 262 are -338 pixels, about -4.69 units; measured from the press at 240 it would be
  // only 22 pixels to the right.
  EXPECT_NEAR(r.deltas[0].x, (262 - 600) * kOrthoUnitsPerPixel, 1e-4);
  EXPECT_NEAR(r.deltas[1].x, 0, 1e-4);
}

TEST_F(InputManagerSceneTest, FailingReceiverEndsOnlyThatTouch) {
  camera->orthographic = true;
  // Made before the recorder, so its exception comes before the recorder's turn.
  Receiver<JammedPress>("Jammed");
  Recorder& r = Receiver<Recorder>("Later");
  // A move-only receiver does not take part in the press, so the failure does not reach it.
  DepthProbe& probe = Receiver<DepthProbe>("Probe");
  // The press of this gesture fails as well. Its release has no jammed receiver in the way, and
  // that is what leaves (50, 100) as the last touch.
  MouseGesture({50, 100}, {});
  r.heard.clear();
  // The gesture above has logged the same failure already, so the log is emptied to make the check
  // below speak for the next press.
  Log::ClearCaptured();

  world.MouseDown(100, 100);
  world.RunFrames(1);
  EXPECT_TRUE(r.heard.empty()) << "later press receivers and the touch test are skipped";
  EXPECT_TRUE(world.Logged("the hook is jammed"));
  ASSERT_FALSE(Log::Captured().empty());
  EXPECT_EQ(Log::Captured().back().level, LogLevel::Error);
  EXPECT_EQ(manager->lastTouch.position, Vector2(50, 100)) << "the failed touch is not kept";

  // The failed press at 100 was not kept, so the move counts from 50: 150 pixels, about 2.08
  // units.
  world.MouseMove(200, 100);
  world.RunFrames(1);
  EXPECT_EQ(r.heard, (std::vector<std::string>{"move", "test"}));
  ASSERT_EQ(probe.moves.size(), 1u);
  EXPECT_NEAR(probe.moves[0].x, 150 * kOrthoUnitsPerPixel, 1e-4);
  EXPECT_EQ(manager->lastTouch.position, Vector2(200, 100));
}

TEST_F(InputManagerSceneTest, ReceiversMayComeAndGoWhileATouchIsHandedOut) {
  Recorder& first = Receiver<Recorder>("First");
  Recorder& disabled = Receiver<Recorder>("Disabled");
  Recorder& destroyed = Receiver<Recorder>("Destroyed");
  Recorder& joining = Receiver<Recorder>("Joining");
  // Switching it off unregisters it; the first receiver brings it back in the middle of the
  // dispatch.
  joining.gameObject().SetActive(false);
  Recorder& leaving = Receiver<Recorder>("Leaving");
  // First is called before the others, so its changes hit receivers that are still waiting for the
  // same press.
  first.during = [&](const std::string& what) {
    if (what != "down") return;
    disabled.gameObject().SetActive(false);
    // The object is gone at once, so no later line may use this reference.
    DestroyNow(&destroyed.gameObject());
    joining.gameObject().SetActive(true);
  };
  leaving.during = [&](const std::string& what) {
    // Switches itself off inside its own call. The press is already on record, but the touch test
    // of the same touch no longer reaches it.
    if (what == "down") leaving.SetEnabled(false);
  };

  world.MouseDown(100, 100);
  world.RunFrames(1);
  EXPECT_EQ(first.heard, (std::vector<std::string>{"down", "test"}));
  EXPECT_TRUE(disabled.heard.empty());
  EXPECT_TRUE(joining.heard.empty()) << "a receiver that joins hears the next touch";
  EXPECT_EQ(leaving.heard, (std::vector<std::string>{"down"}));

  // The button is still down, so this frame brings a held touch, the first one the joined receiver
  // hears.
  world.RunFrames(1);
  EXPECT_EQ(joining.heard, (std::vector<std::string>{"held", "test"}));
  EXPECT_EQ(leaving.heard, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(disabled.heard.empty());
}

// The first gesture must leave no trace at all: once enabled again, the receiver hears the second
// one from its press to its release and nothing of the first.
TEST_F(InputManagerSceneTest, ReceiverHearsTouchesOnlyWhileActive) {
  Recorder& r = Receiver<Recorder>("Receiver");
  r.SetEnabled(false);
  MouseGesture({100, 100}, {});
  EXPECT_TRUE(r.heard.empty());
  r.SetEnabled(true);
  MouseGesture({100, 100}, {});
  EXPECT_EQ(r.heard, (std::vector<std::string>{"down", "test", "up", "test"}));
}

TEST_F(InputManagerSceneTest, VisibleMainMenuStopsAllTouchHandling) {
  MenuScope menu;
  Recorder& r = Receiver<Recorder>("Receiver");
  // Gives the manager a known mouse position before the menu opens.
  world.MouseMove(100, 100);
  world.RunFrames(1);

  menuShows = true;
  // Press, move and release all happen behind the menu, so no button is left held when it closes.
  MouseGesture({300, 300}, {{350, 300}});
  EXPECT_TRUE(r.heard.empty());
  EXPECT_EQ(manager->lastMousePosition, Vector3(100, 100, 0));

  menuShows = false;
  world.MouseDown(400, 400);
  world.RunFrames(1);
  // The press at 400 is measured from the 100 seen before the menu, hence (300, 300). The 350
  // reached behind the menu plays no part.
  ASSERT_EQ(r.tested.size(), 1u);
  EXPECT_EQ(r.tested[0].deltaPosition, Vector2(300, 300))
      << "the mouse was last looked at before the menu showed";
}

TEST_F(InputManagerSceneTest, TouchWithoutReceiversOnlyUpdatesTheRecords) {
  world.MouseDown(120, 80);
  world.RunFrames(1);
  world.MouseMove(150, 90);
  world.RunFrames(1);
  // With nobody listening, both records still follow the mouse and end at the same touch.
  EXPECT_EQ(manager->currentTouch.position, Vector2(150, 90));
  EXPECT_EQ(manager->currentTouch.phase, TouchPhase::Moved);
  EXPECT_EQ(manager->lastTouch.position, Vector2(150, 90));
}

TEST_F(InputManagerSceneTest, ReceiversOutlivingTheManagerComeAndGoQuietly) {
  Recorder& r = Receiver<Recorder>("Receiver");
  // The receiver is still registered at this point, so the lines below unregister and register it
  // with no manager in the scene.
  DestroyNow(&manager->gameObject());
  world.RunFrames(1);
  r.SetEnabled(false);
  r.SetEnabled(true);
  MouseGesture({100, 100}, {});
  EXPECT_TRUE(r.heard.empty());
  // Any line above Info would mean that coming and going without a manager was treated as a fault.
  for (const LogLine& line : Log::Captured()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST_F(InputManagerSceneTest, TouchIsReadAfterAllOtherLateWork) {
  Recorder& r = Receiver<Recorder>("Receiver");
  // Added to the scene after the manager, so the manager has to come last even for work that joins
  // later.
  LateWorker& worker = world.CreateWith<LateWorker>("Worker");
  bool workerWasDone = false;
  r.during = [&](const std::string& what) {
    // Read inside the dispatch, because after the frame the flag is true whichever of the two ran
    // first.
    if (what == "down") workerWasDone = worker.doneThisFrame;
  };
  world.MouseDown(100, 100);
  world.RunFrames(1);
  ASSERT_EQ(r.heard.front(), "down");
  EXPECT_TRUE(workerWasDone);
}

TEST_F(InputManagerSceneTest, CancelTouchReleasesForEveryReleaseReceiverOnly) {
  camera->orthographic = true;
  Recorder& canceller = Receiver<Recorder>("Canceller");
  DepthProbe& probe = Receiver<DepthProbe>("Probe");
  Recorder& listener = Receiver<Recorder>("Listener");
  // The cancel makes this receiver hear an up as well, nested inside its move. Reacting to the
  // move alone keeps the cancel from calling itself again.
  canceller.during = [&](const std::string& what) {
    if (what == "move") manager->CancelTouch();
  };
  world.MouseDown(100, 100);
  world.RunFrames(1);
  // Drops the press, so the list below shows the cancelled move only.
  listener.heard.clear();
  world.MouseMove(190, 100);
  world.RunFrames(1);

  // The cancel inside the move releases with the move's delta; then the move goes on.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"up", "move", "test"}));
  ASSERT_EQ(probe.ups.size(), 1u);
  // From 100 to 190 are 90 pixels, or 1.25 units, and the release and the move both carry them.
  EXPECT_NEAR(probe.ups[0].x, 90 * kOrthoUnitsPerPixel, 1e-4);
  ASSERT_EQ(probe.moves.size(), 1u);
  EXPECT_NEAR(probe.moves[0].x, 90 * kOrthoUnitsPerPixel, 1e-4);
  EXPECT_EQ(manager->lastTouch.position, Vector2(190, 100));

  // Outside a dispatch it changes no record and calls no other category.
  listener.heard.clear();
  // A copy of the record, so the check below compares with its state before the cancel.
  Touch before = manager->lastTouch;
  // No frame runs after this call, so the release has to reach the receivers within it.
  manager->CancelTouch();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"up"}));
  EXPECT_EQ(manager->lastTouch.position, before.position);
  EXPECT_EQ(manager->currentTouch.position, before.position);
}

TEST_F(InputManagerSceneTest, MovementWithoutAMainCameraIsReportedAndDropped) {
  Recorder& r = Receiver<Recorder>("Receiver");
  DestroyNow(&camera->gameObject());
  world.MouseDown(100, 100);
  world.RunFrames(1);
  world.MouseMove(150, 100);
  world.RunFrames(1);
  // A press needs no movement in world units and gets through without a camera. The move cannot be
  // converted, and its touch test is dropped along with it.
  EXPECT_EQ(r.heard, (std::vector<std::string>{"down", "test"}));
  EXPECT_TRUE(world.Logged("There is no main camera to turn the touch into world units"));
}

}  // namespace
}  // namespace velbrook::hoistling
