// One frame of the crane's test level (content/scenes/E10_001_CraneTest) headless: the crane
// steering and carrying, the hook, the rope drawers, the crates and their trackers, the input
// and audio managers, the animator, tweens and physics. Target: median <= 0.25 ms per frame in a
// release build, with the drawing of the frame off (the camera sees no layer: headless, the render
// system then collects no draw commands); the frame with its draw list built is reported too.
//
// Each iteration is one frame of a session that keeps the crane busy: in a loop the finger
// lowers the hook onto a crate, rests until the hook grabs it, lifts and carries it, sets it
// down again and brings the arm back. The level's idle hints run alongside (a hint manager whose
// step bounces the crate, checked every frame) and the crane's eyes blink and follow the hook.
// The summary prints the median per frame, the simulated
// seconds per wall second and the share of frames with a load on the hook.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/GameModules.h"
#include "game/core/StaticState.h"
#include "game/crane/CraneController.h"
#include "game/crane/CraneRopeTool.h"
#include "game/hints/HintActionStep.h"
#include "game/hints/HintBounce.h"
#include "game/hints/HintManager.h"
#include "game/presentation/EyesBlink.h"

namespace velbrook::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One finger event, in world units from the target the arm unfolds to.
struct FingerEvent {
  InputEventType type;
  Vector2 at;
};

// The events of each frame of one loop. The path is closed, so every loop starts where the
// last one ended.
std::vector<std::vector<FingerEvent>> BuildLoop() {
  std::vector<std::vector<FingerEvent>> frames;
  Vector2 at{0, 0};
  auto event = [&](InputEventType type) { frames.push_back({{type, at}}); };
  auto wait = [&](int n) { frames.insert(frames.end(), n, {}); };
  auto move = [&](Vector2 by, int n) {
    for (int i = 0; i < n; ++i) {
      at += by / float(n);
      event(InputEventType::MouseMove);
    }
  };
  event(InputEventType::MouseDown);
  move({0.175f, -0.75f}, 30);  // onto the container crate's eye
  wait(60);                    // the hook grabs it
  move({0, 1}, 30);            // lift
  move({0.8f, 0}, 30);         // carry right
  move({-0.8f, 0}, 30);        // and back
  move({0, -1}, 30);           // set it down where it was
  event(InputEventType::MouseUp);
  wait(10);
  event(InputEventType::MouseDown);
  move({-0.175f, 0.75f}, 30);  // back to the start
  event(InputEventType::MouseUp);
  wait(10);
  return frames;
}

class Session {
 public:
  explicit Session(bool drawing) {
    // Each session is a fresh run of the game, statics included.
    hoistling::StaticState::ResetAll();
    EngineOptions options = bench::HeadlessGame();
    engine_ = std::make_unique<Engine>(options);
    auto load = engine_->scenes().LoadSceneAsync("E10_001_CraneTest", LoadSceneMode::Single);
    while (!load->isDone()) engine_->Frame(kFrame);
    // The camera stays (touches are measured through it) but sees no layer.
    if (!drawing) {
      for (Camera* camera : Camera::allCameras()) camera->cullingMask = LayerMask{0};
    }
    // The level unfolds, the crane gets into play and its rope comes to rest.
    for (int i = 0; i < 240; ++i) engine_->Frame(kFrame);
    GameObject* crane = GameObject::Find("Crane");
    auto* controller = crane ? crane->GetComponent<hoistling::CraneController>() : nullptr;
    tool_ = controller ? controller->craneTool.get() : nullptr;
    GameObject* crate = GameObject::Find("Crate_Container");
    crate_ = crate ? crate->GetComponent<Rigidbody2D>() : nullptr;
    if (!controller || !controller->RobeIsDown || !tool_ || !crate_) {
      std::fprintf(stderr, "the crane test level did not load into play\n");
      std::exit(1);
    }
    crateStart_ = crate_->position();
    AddHints(*crate);
    if (!crane->GetComponent<hoistling::EyesBlink>()) {
      std::fprintf(stderr, "the crane has no blinking eyes\n");
      std::exit(1);
    }
  }

  // An idle hint on the crate, due often, as a level's would be.
  static void AddHints(GameObject& crate) {
    GameObject& hints = GameObject::Create("Hints");
    auto& bounce = hints.AddComponent<hoistling::HintBounce>();
    bounce.hintTrans = &crate.transform();
    auto& step = hints.AddComponent<hoistling::HintActionStep>();
    hoistling::HintActionGroup group;
    group.timeMin = 1;
    group.timeMax = 2;
    group.timeIncrement = 0.5f;
    group.hintActions.push_back({0, &bounce});
    step.hintActionGroups.push_back(group);
    auto& manager = hints.AddComponent<hoistling::HintManager>();
    manager.idleTime = 0.5f;
    manager.hintActionSteps.push_back(&step);
  }

  void Step() {
    static const std::vector<std::vector<FingerEvent>> loop = BuildLoop();
    // Each loop finds the crate where the first one did, however it was set down.
    if (frame_ % loop.size() == 0) {
      crate_->SetPosition(crateStart_);
      crate_->SetRotation(0);
      crate_->SetVelocity({0, 0});
      crate_->SetAngularVelocity(0);
    }
    for (const FingerEvent& f : loop[frame_ % loop.size()]) {
      InputEvent e;
      e.type = f.type;
      // The camera shows 72 pixels per unit on the 720 pixel high screen.
      e.position = {640 + f.at.x * 72, 360 + f.at.y * 72};
      engine_->QueueEvent(e);
    }
    engine_->Frame(kFrame);
    ++frame_;
    if (tool_->pickedUpObject) ++carrying_;
    if (getenv("CRANE_BENCH_TRACE") && frame_ % 244 == 0)
      std::fprintf(stderr, "loop %zu carrying %zu\n", frame_ / 244, carrying_);
  }

  double CarryingShare() const { return frame_ ? double(carrying_) / frame_ : 0; }

 private:
  std::unique_ptr<Engine> engine_;
  hoistling::CraneRopeTool* tool_ = nullptr;
  Rigidbody2D* crate_ = nullptr;
  Vector2 crateStart_{0, 0};
  size_t frame_ = 0;
  size_t carrying_ = 0;
};

struct Result {
  std::vector<double> seconds;
  double carrying = 0;
};

Result& ResultOf(bool drawing) {
  static Result off, on;
  return drawing ? on : off;
}

void BM_CraneLevelFrame(benchmark::State& state) {
  bool drawing = state.range(0) != 0;
  Session session(drawing);
  Result& result = ResultOf(drawing);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    session.Step();
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    result.seconds.push_back(spent.count());
  }
  result.carrying = session.CarryingShare();
}
BENCHMARK(BM_CraneLevelFrame)->Arg(0)->Arg(1)->Iterations(2400)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using velbrook::engine::Median;
  using velbrook::engine::ResultOf;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (bool drawing : {false, true}) {
    const auto& result = ResultOf(drawing);
    double median = Median(result.seconds);
    std::printf(
        "crane level frame, %s: median %.3f ms, %.0f simulated s per wall s, a load on the hook "
        "in %.0f%% of the frames%s\n",
        drawing ? "draw list built" : "drawing off", median * 1000,
        median > 0 ? (1.0 / 60.0) / median : 0.0, result.carrying * 100,
        drawing ? "" : (median * 1000 <= 0.25 ? " (target 0.25 ms: met)" : " (target: MISSED)"));
  }
  benchmark::Shutdown();
  return 0;
}
