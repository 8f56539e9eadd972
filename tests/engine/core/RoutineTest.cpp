/*
 * Drives routines, which are coroutines started on a behaviour, through a test world frame by
 * frame and compares what they logged with the frames in which they should have run. A test makes
 * a world and a Runner, starts a routine, advances with RunFrames and then checks the log, a
 * counter or the engine's count of active routines. The routines hold references to the Runner and
 * to locals of the test, so those have to stay alive while a routine can still resume. Two
 * parameterised suites cover the kinds of wait and the ways to stop a routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Records the frame (and phase marker) at which each step of a routine runs.
class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  // Matches the frame number once a frame's updates have run, because the runners are made before
  // the first frame.
  int updates = 0;
  void OnUpdate() override { ++updates; }
  // Adds a star when the count of updates differs from the frame number: a step in frame 2 logs as
  // frame@2 after the updates and as frame@2* before them. Expected lists without stars therefore
  // check the phase as well as the frame.
  void Mark(const std::string& what) {
    log.push_back(what + "@" + std::to_string(Time::frameCount()) +
                  (updates == int(Time::frameCount()) ? "" : "*"));
  }
};

Runner& MakeRunner(TestWorld& w) {
  return w.Create("R").AddComponent<Runner>();
}

// With n = 0 there is no wait, and the routine ends inside StartRoutine.
Routine WaitFrames(Runner& r, int n) {
  r.Mark("start");
  for (int i = 0; i < n; ++i) {
    co_await wait::NextFrame();
    r.Mark("frame");
  }
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndResumesEachLaterFrame) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  w.RunFrames(1);
  r.StartRoutine(WaitFrames(r, 2));
  EXPECT_EQ(r.log, (std::vector<std::string>{"start@1"}));
  // Three frames for two waits, so that frame 4 would show a step too many.
  w.RunFrames(3);
  // Resumed after the frame's updates: the update count has caught up with the frame.
  EXPECT_EQ(r.log, (std::vector<std::string>{"start@1", "frame@2", "frame@3"}));
}

struct WaitCase {
  const char* name;
  // A function and not a ready routine, because the runner it needs is made in the test body.
  std::function<Routine(Runner&)> make;
  double timeScale;
  int frames;
  std::vector<std::string> expected;
};

// The wait is taken by value, so the coroutine keeps its own copy across the suspension.
Routine After(Runner& r, wait::Seconds s) {
  co_await s;
  r.Mark("done");
}
Routine AfterReal(Runner& r, double s) {
  co_await wait::RealSeconds(s);
  r.Mark("done");
}
// In frame 2 the count of updates is still 1 when the step runs, which gives "step@2 before
// update".
Routine AfterStep(Runner& r) {
  co_await wait::FixedStep();
  // The step runs before the frame's updates.
  r.log.push_back("step@" + std::to_string(Time::frameCount()) +
                  (r.updates < int(Time::frameCount()) ? " before update" : ""));
}
// Waits twice to show that the second wait moves on to the next frame and does not finish within
// the same end of frame.
Routine AtEnd(Runner& r) {
  co_await wait::EndOfFrame();
  r.Mark("end");
  co_await wait::EndOfFrame();
  r.Mark("end");
}
// The flag is a reference, so the condition sees changes the test makes while the routine waits.
Routine UntilFlag(Runner& r, const bool& flag) {
  co_await wait::Until([&] { return flag; });
  r.Mark("flag");
}

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheirPhase) {
  const WaitCase& c = GetParam();
  TestWorld w;
  Runner& r = MakeRunner(w);
  // Frame 1 runs before the case's time scale is set, so the waits start from frame 1 in every
  // case.
  w.RunFrames(1);
  Time::SetTimeScale(static_cast<float>(c.timeScale));
  r.StartRoutine(c.make(r));
  w.RunFrames(c.frames);
  EXPECT_EQ(r.log, c.expected);
}

// The frozen cases expect an empty log. The name of a case becomes the end of its test name, so
// GoogleTest needs it to be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(
        // 0.1 s = 6 frames of 1/60 s from frame 1.
        WaitCase{
            "Seconds", [](Runner& r) { return After(r, wait::Seconds(0.1)); }, 1, 10, {"done@7"}},
        WaitCase{"SecondsFrozenByTimeScaleZero",
                 [](Runner& r) { return After(r, wait::Seconds(0.1)); },
                 0,
                 30,
                 {}},
        WaitCase{"RealSecondsIgnoreTimeScale",
                 [](Runner& r) { return AfterReal(r, 0.1); },
                 0,
                 10,
                 {"done@7"}},
        WaitCase{
            "FixedStep", [](Runner& r) { return AfterStep(r); }, 1, 3, {"step@2 before update"}},
        WaitCase{
            "FixedStepFrozenByTimeScaleZero", [](Runner& r) { return AfterStep(r); }, 0, 5, {}},
        // Started between frames 1 and 2: the first end of frame is frame 2's.
        WaitCase{"EndOfFrameThenTheNextOne",
                 [](Runner& r) { return AtEnd(r); },
                 1,
                 2,
                 {"end@2", "end@3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, UntilChecksFromTheNextFrameOn) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  // True at the start, to show that StartRoutine does not test the condition. It is cleared before
  // frame 1, so frames 1 to 3 find it false and frame 4 is the first to see it true.
  bool flag = true;
  r.StartRoutine(UntilFlag(r, flag));
  EXPECT_TRUE(r.log.empty());
  flag = false;
  w.RunFrames(3);
  EXPECT_TRUE(r.log.empty());
  flag = true;
  w.RunFrames(1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"flag@4"}));
}

Routine Inner(Runner& r) {
  r.Mark("inner start");
  co_await wait::NextFrame();
  r.Mark("inner end");
}
// Awaiting Inner runs it at once up to its own wait and holds this routine until it ends.
Routine Outer(Runner& r) {
  r.Mark("outer start");
  co_await Inner(r);
  r.Mark("outer after inner");
  co_await wait::NextFrame();
  r.Mark("outer end");
}

TEST(Routine, NestedRoutineResumesTheOuterWhenItEnds) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  w.RunFrames(1);
  r.StartRoutine(Outer(r));
  // Inner ends in frame 2 and the outer goes on in that same frame, so the outer's own wait ends
  // in frame 3: handing over costs no frame.
  w.RunFrames(3);
  EXPECT_EQ(r.log, (std::vector<std::string>{"outer start@1", "inner start@1", "inner end@2",
                                             "outer after inner@2", "outer end@3"}));
}

// The loop has no exit, so the guard fires when the coroutine's frame is destroyed. That shows the
// routine was released and not just left waiting.
Routine Forever(Runner& r, int& ticks, bool& destroyed) {
  struct Guard {
    bool& flag;
    ~Guard() { flag = true; }
  } guard{destroyed};
  (void)r;
  while (true) {
    ++ticks;
    co_await wait::NextFrame();
  }
}

struct StopCase {
  const char* name;
  std::function<void(TestWorld&, Runner&, RoutineHandle)> stop;
  bool keepsRunning;
};

class RoutineStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, EndWithTheirOwner) {
  const StopCase& c = GetParam();
  TestWorld w;
  Runner& r = MakeRunner(w);
  int ticks = 0;
  bool destroyed = false;
  RoutineHandle h = r.StartRoutine(Forever(r, ticks, destroyed));
  w.RunFrames(2);
  c.stop(w, r, h);
  // A frame passes before ticks is read, which leaves room for a destruction that is not carried
  // out at once. From here on the test reads its own locals, since the runner may be gone.
  w.RunFrames(1);
  int before = ticks;
  w.RunFrames(3);
  EXPECT_EQ(ticks > before, c.keepsRunning);
  EXPECT_EQ(destroyed, !c.keepsRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStops,
    ::testing::Values(
        StopCase{"StopRoutine", [](TestWorld&, Runner& r, RoutineHandle h) { r.StopRoutine(h); },
                 false},
        StopCase{"StopAll", [](TestWorld&, Runner& r, RoutineHandle) { r.StopAllRoutines(); },
                 false},
        StopCase{"ObjectDeactivated",
                 [](TestWorld&, Runner& r, RoutineHandle) { r.gameObject().SetActive(false); },
                 false},
        StopCase{"ParentDeactivated",
                 [](TestWorld& w, Runner& r, RoutineHandle) {
                   // The runner's own object is not switched off; it becomes inactive through its
                   // parent.
                   GameObject& p = w.Create("P");
                   r.transform().SetParent(&p.transform());
                   p.SetActive(false);
                 },
                 false},
        StopCase{"BehaviourDestroyed", [](TestWorld&, Runner& r, RoutineHandle) { Destroy(&r); },
                 false},
        StopCase{"ObjectDestroyed",
                 [](TestWorld&, Runner& r, RoutineHandle) { Destroy(&r.gameObject()); }, false},
        StopCase{"OnlyBehaviourDisabledKeepsRunning",
                 [](TestWorld&, Runner& r, RoutineHandle) { r.SetEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops the routine from inside its own body, while the coroutine is still running. The increment
// after the wait would show that it was resumed all the same.
Routine StopsItself(Runner& r, int& after) {
  r.StopAllRoutines();
  co_await wait::NextFrame();
  ++after;
}

TEST(Routine, StoppingItselfEndsAtItsNextWait) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  int after = 0;
  r.StartRoutine(StopsItself(r, after));
  w.RunFrames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(w.engine().routines().ActiveCount(), 0u);
}

TEST(Routine, StartingOnAnInactiveObjectIsRefused) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  r.gameObject().SetActive(false);
  RoutineHandle h = r.StartRoutine(WaitFrames(r, 1));
  EXPECT_FALSE(h);
  EXPECT_TRUE(w.Logged("because the game object 'R' is inactive"));
}

// Throws after a wait, so the exception comes up while a frame runs and not inside StartRoutine.
Routine Throws(Runner& r) {
  co_await wait::NextFrame();
  r.Mark("before");
  throw std::runtime_error("boom");
}

TEST(Routine, AnExceptionEndsTheRoutineWithAnErrorLine) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  r.StartRoutine(Throws(r));
  w.RunFrames(3);
  EXPECT_TRUE(w.Logged("A routine of R failed: boom"));
  EXPECT_EQ(w.engine().routines().ActiveCount(), 0u);
}

}  // namespace
}  // namespace velbrook::test

namespace velbrook::test {
namespace {

// The coroutine keeps its own copy of the shared pointer, which keeps the plain pointer in the
// condition valid while it waits.
Routine HoldsShared(std::shared_ptr<int> shared, bool& done) {
  co_await wait::Until([value = shared.get()] { return *value > 0; });
  done = true;
}

TEST(Routine, AnOwnerHeldByTheRoutineIsReleasedExactlyOnce) {
  TestWorld w;
  Runner& r = MakeRunner(w);
  auto shared = std::make_shared<int>(0);
  bool done = false;
  r.StartRoutine(HoldsShared(shared, done));
  w.RunFrames(2);
  *shared = 1;
  w.RunFrames(2);
  EXPECT_TRUE(done);
  // One owner is left, the test's own pointer; a routine that kept its copy would make it 2.
  EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace velbrook::test
