#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"
#include "tests/e2e/LevelRun.h"

namespace velbrook::test {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr int kFps = 60;
constexpr float kScreenW = 1280, kScreenH = 720;
// The restart button's centre, top right; random play keeps clear of its corner.
constexpr float kRestartX = 1202, kRestartY = 642;
constexpr float kRestartCorner = 160;
// A level opened first hands the crane over on this frame; every solution is timed for it.
constexpr uint64_t kHandOverWhenOpenedFirst = 236;
// A restart hands the new copy's crane over this many frames after the tap.
constexpr uint64_t kHandOverAfterRestart = 231;

struct LevelCase {
  std::string level;
  std::string next;
  // Where the hook takes a load resting on the ground, in units right of the crane.
  float reachNear, reachFar;
};

const std::array<LevelCase, 4> kLevels = {
    LevelCase{"E01_001_MouseGoesHome", "E01_002_CrateAndCheese", 1.6f, 5.5f},
    LevelCase{"E01_002_CrateAndCheese", "E01_003_PondRescue", 1.3f, 6.7f},
    LevelCase{"E01_003_PondRescue", "E01_004_BathTime", 1.3f, 6.7f},
    LevelCase{"E01_004_BathTime", "E01_006_RobotWorkshop", 1.3f, 6.7f}};

ProgramRun RunProgram(const std::string& level, const Json& script, uint64_t frames,
                      uint32_t seed) {
  return RunLevel(level, script,
                  "--frames " + std::to_string(frames) + " --seed " + std::to_string(seed));
}

// A small child at the screen: drags that wander and overshoot, flicks, fingers that rest (so
// the hook bites), taps, and pauses, anywhere but the restart corner. The same seed gives the
// same input.
class ClumsyChild {
 public:
  ClumsyChild(uint32_t seed, Json& events) : rng_(seed), events_(events) {}

  // Plays from `frame` until `end`, and lifts the finger.
  void Play(uint64_t frame, uint64_t end) {
    frame_ = frame;
    while (frame_ < end) Gesture(end);
    Add("touchUp");
  }

 private:
  uint32_t Below(uint32_t n) { return rng_() % n; }
  float Between(float lo, float hi) { return lo + (hi - lo) * (rng_() % 10001) / 10000.0f; }

  void Add(const char* type) {
    events_.push_back({{"frame", frame_}, {"type", type}, {"id", 0}, {"x", x_}, {"y", y_}});
  }
  void MoveTo(float x, float y) {
    x_ = x;
    y_ = y;
    if (x_ > kScreenW - kRestartCorner && y_ > kScreenH - kRestartCorner) y_ -= kRestartCorner;
  }
  // Straight to (x, y) over `frames` frames.
  void Drag(float x, float y, int frames, uint64_t end) {
    float fromX = x_, fromY = y_;
    for (int i = 1; i <= frames && frame_ < end; ++i) {
      ++frame_;
      MoveTo(fromX + (x - fromX) * i / frames, fromY + (y - fromY) * i / frames);
      Add("touchMove");
    }
  }
  float AnyX() { return Between(0, kScreenW); }
  float AnyY() { return Between(0, kScreenH); }

  void Gesture(uint64_t end) {
    MoveTo(AnyX(), AnyY());
    Add("touchDown");
    int strokes = 1 + Below(6);
    for (int s = 0; s < strokes && frame_ < end; ++s) {
      switch (Below(5)) {
        case 0:  // a slow wander
          Drag(AnyX(), AnyY(), 30 + Below(90), end);
          break;
        case 1:  // a quick sweep
          Drag(AnyX(), AnyY(), 5 + Below(15), end);
          break;
        case 2:  // a rest, long enough for the hook to bite
          frame_ += 20 + Below(100);
          break;
        case 3:  // a wobble in place
          Drag(x_ + Between(-40, 40), y_ + Between(-40, 40), 3 + Below(10), end);
          break;
        default:  // a flick to let go with
          Drag(x_ + Between(-500, 500), y_ + Between(-300, 300), 2 + Below(5), end);
          break;
      }
    }
    ++frame_;
    Add("touchUp");
    frame_ += 1 + Below(90);
  }

  std::mt19937 rng_;
  Json& events_;
  uint64_t frame_ = 0;
  float x_ = 0, y_ = 0;
};

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

size_t SoundsOf(const ProgramRun& run, const std::string& clip) {
  size_t n = 0;
  for (const Json& sound : run.report.value("sounds", Json::array())) n += sound["clip"] == clip;
  return n;
}

bool Won(const ProgramRun& run, const LevelCase& c) {
  return run.output.find("Scene active, from: " + c.level + " to: " + c.next) != std::string::npos;
}

struct Seeded {
  size_t level;
  uint32_t seed;
};

void PrintTo(const Seeded& s, std::ostream* os) {
  *os << kLevels[s.level].level << " seed " << s.seed;
}

std::string Name(const testing::TestParamInfo<Seeded>& info) {
  return kLevels[info.param.level].level + "_seed" + std::to_string(info.param.seed);
}

class RandomPlay : public testing::TestWithParam<Seeded> {};

// Three minutes of clumsy play, time to settle, and every load of the level then open lies where
// the hook can take it: nothing behind the crane's cab, beyond the arm, off the screen or out of
// the level. A level won on the way hands over to the next, whose loads count instead.
TEST_P(RandomPlay, LeavesEveryLoadWhereTheHookCanTakeIt) {
  Json script = {{"events", Json::array()}};
  uint64_t end = kHandOverWhenOpenedFirst + 3 * 60 * kFps;
  ClumsyChild(GetParam().seed, script["events"]).Play(30, end);
  const LevelCase& first = kLevels[GetParam().level];
  // Long enough for a level won at the last moment to have led into the next.
  ProgramRun run = RunProgram(first.level, script, end + 12 * kFps, GetParam().seed);
  ASSERT_EQ(run.status, 0) << run.output;

  std::string active = run.report.value("activeScene", "");
  const LevelCase* c = nullptr;
  for (const LevelCase& level : kLevels)
    if (level.level == active) c = &level;
  if (!c && Won(run, kLevels.back())) GTEST_SKIP() << "the clumsy play finished the episode";
  ASSERT_NE(c, nullptr) << active;
  const Json* crane = nullptr;
  for (const Json& object : run.report["tagged"])
    if (object["scene"] == active && object["tag"] == "Crane") crane = &object;
  ASSERT_NE(crane, nullptr) << run.report.dump(1);
  float craneX = (*crane)["position"][0], groundY = (*crane)["position"][1];
  int loads = 0;
  for (const Json& object : run.report["tagged"]) {
    if (object["scene"] != active) continue;
    if (object["tag"] != "Mouse" && object["tag"] != "PuzzleCrate") continue;
    ++loads;
    float x = object["position"][0].get<float>() - craneX;
    float y = object["position"][1].get<float>() - groundY;
    EXPECT_GE(x, c->reachNear) << object.dump() << " lies behind the crane";
    EXPECT_LE(x, c->reachFar) << object.dump() << " lies beyond the arm";
    EXPECT_GT(y, -1.0f) << object.dump() << " fell out of the level";
    EXPECT_LT(y, 1.5f) << object.dump() << " is not at rest on the ground";
  }
  // Each load brought back was heard coming back.
  EXPECT_EQ(SoundsOf(run, "pop"), Count(run.output, " put back by "));
  if (loads == 0 && Won(run, *c)) GTEST_SKIP() << "the clumsy play sent the last mouse home";
  EXPECT_GT(loads, 0) << run.report.dump(1);
}

// The bath is hard to miss: most seeds send the mouse home in the last level, which leaves
// nothing to look at, so that level has one seed that does not.
INSTANTIATE_TEST_SUITE_P(EpisodeOne, RandomPlay,
                         testing::Values(Seeded{0, 11}, Seeded{0, 12}, Seeded{1, 21}, Seeded{1, 22},
                                         Seeded{2, 31}, Seeded{2, 32}, Seeded{3, 41}),
                         Name);

class RandomPlayThenRestart : public testing::TestWithParam<Seeded> {};

// However a minute of clumsy play left the level, the restart button gives it back fresh, and
// the level's solution, played after the tap, wins it. A tap during the intro does nothing.
TEST_P(RandomPlayThenRestart, TheRestartButtonGivesTheLevelBackAndItsSolutionWinsIt) {
  const LevelCase& c = kLevels[GetParam().level];
  Json script = {{"events", Json::array()}};
  Json& events = script["events"];
  uint64_t end = kHandOverWhenOpenedFirst + 60 * kFps;
  events.push_back(
      {{"frame", 100}, {"type", "tap"}, {"id", 0}, {"x", kRestartX}, {"y", kRestartY}});
  ClumsyChild(GetParam().seed, events).Play(110, end);
  uint64_t tap = end + kFps;
  events.push_back(
      {{"frame", tap}, {"type", "tap"}, {"id", 0}, {"x", kRestartX}, {"y", kRestartY}});
  uint64_t shift = tap + kHandOverAfterRestart - kHandOverWhenOpenedFirst;
  Json solution =
      ReadJson(std::string(HOISTLING_SOURCE_DIR) + "/tests/e2e/solutions/" + c.level + ".json");
  for (Json event : solution["events"]) {
    event["frame"] = event["frame"].get<uint64_t>() + shift;
    events.push_back(event);
  }
  uint64_t last = events.back()["frame"];
  ProgramRun run = RunProgram(c.level, script, last + 15 * kFps, GetParam().seed);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_EQ(Count(run.output, "Reloading level"), 1u) << run.output;
  EXPECT_TRUE(Won(run, c)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(EpisodeOne, RandomPlayThenRestart,
                         testing::Values(Seeded{0, 13}, Seeded{1, 23}, Seeded{2, 34},
                                         Seeded{3, 43}),
                         Name);

}  // namespace
}  // namespace velbrook::test
