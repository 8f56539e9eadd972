/*
 * Runs the game frame by frame and owns what lives for one run. Frame takes in the queued events,
 * then moves behaviours through start, fixed step, update and late update, with systems and
 * routines in between. Behaviours come in through BecameLive, wait in the start queue for OnStart
 * and then join the lists of the hooks their type has. Destruction is split: QueueDestroy notes an
 * id and a time, RunDueDestroys carries it out, Retire keeps the dead memory and FlushDestroyed
 * frees it after the hooks of the frame are done.
 */
#include "engine/core/loop/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Random.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Registrar.h"

namespace velbrook::engine {
namespace {
constexpr uint32_t kListUpdate = 1, kListFixed = 2, kListLate = 4, kListAll = 8;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kHeadlessFrame = 1.0 / 60.0;
// A float fixed step is a hair longer than a 1/60 s frame; do not lose a step to that.
constexpr double kStepTolerance = 1e-6;
}  // namespace

Engine* Engine::current_ = nullptr;
std::vector<Engine*> Engine::live_;

Engine::Engine(EngineOptions options)
    : options_(options),
      screenSize_(1280, 720),
      updateList_(kListUpdate),
      fixedList_(kListFixed),
      lateList_(kListLate),
      allList_(kListAll) {
  live_.push_back(this);
  // Set before the modules run and the systems are made, so code they call can already use
  // Current().
  current_ = this;
  Registrar registrar;
  for (Module module : options_.modules) module(registrar);
  SetScreenSize(Vector2(options.width, options.height));
  if (options_.loadProject) {
    std::string file = Paths::ContentPath() + "/project.json";
    LoadContext ctx(file);
    project_ = Project::Load(file, ctx);
  } else {
    project_ = Project::Defaults();
  }
  clock_.fixedDeltaTime = project_.fixedTimestep();
  Random::InitState(options_.seed);
  scenes_ = std::make_unique<SceneManager>(*this);
  for (const auto& s : registrar.TakeSystems()) systems_.push_back(s.make(*this));
}

Engine::~Engine() {
  // What is torn down looks for its engine through Current().
  current_ = this;
  scenes_->CloseAll();
  FlushDestroyed();
  Assets::Clear();
  FlushDestroyed();
  // What the run saved in the background is on the disk, or reported, before the run ends.
  Files::FinishBackgroundWrites();
  while (!systems_.empty()) systems_.pop_back();
  // Scenes outlive the systems, whose destructors may still ask for them.
  scenes_.reset();
  // Out of the vector first: a state being freed that looks one up gets a fresh one.
  auto state = std::move(runState_);
  state.clear();
  std::erase(live_, this);
  current_ = live_.empty() ? nullptr : live_.back();
}

Engine& Engine::Current() {
  assert(current_ && "no engine is running");
  return *current_;
}

bool Engine::Exists() {
  return current_ != nullptr;
}

void Engine::Frame(double realDeltaSeconds) {
  MakeCurrent();
  double dt = options_.headless ? kHeadlessFrame : std::max(0.0, realDeltaSeconds);
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  // Game time is capped before it is scaled: a 0.5 s frame at the default cap of 1/3 s and scale
  // 0.5 advances it by 1/6 s, while unscaled time gains the full 0.5 s.
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;
  routines_.SetClock(clock_.frameCount, clock_.time, clock_.unscaledTime);

  ProcessEvents();
  for (auto& s : systems_) s->OnFrameStart();
  scenes_->ProcessPending();
  RunStarts();
  RunFixedSteps();
  updateList_.ForEach([](Behaviour& b) { b.OnUpdate(); });
  routines_.RunFrameWaits();
  for (auto& s : systems_) s->OnAnimate();
  lateList_.ForEach([](Behaviour& b) { b.OnLateUpdate(); });
  for (auto& s : systems_) s->OnRender();
  routines_.RunEndOfFrameWaits();
  RunDueDestroys();
  FlushDestroyed();
  for (auto& s : systems_) s->OnFrameEnd();
}

void Engine::ProcessEvents() {
  frameEvents_.clear();
  // Events queued by a hook during this loop land in the emptied events_ and wait for the next
  // frame.
  std::swap(events_, frameEvents_);
  // Input is updated first, so a hook told of lost focus already sees keys and buttons released.
  input_.BeginFrame(frameEvents_);
  for (const InputEvent& e : frameEvents_) {
    switch (e.type) {
      case InputEventType::Focus:
        if (focused_ != e.flag) BroadcastFocus(e.flag);
        break;
      case InputEventType::Pause:
        if (paused_ != e.flag) BroadcastPause(e.flag);
        break;
      case InputEventType::Quit:
        RequestQuit();
        break;
      case InputEventType::Resize:
        SetScreenSize(e.position);
        break;
      default:
        break;
    }
  }
}

void Engine::SetScreenSize(Vector2 size) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(size.x >= 1 && size.y >= 1)) {
    Log::Warningf("Ignored a screen size of {}x{}", size.x, size.y);
    return;
  }
  const float max = Screen::kMaxSide;
  if (size.x > max || size.y > max) {
    Log::Warningf("A screen size of {}x{} is cut to {} pixels a side at most", size.x, size.y, max);
  }
  screenSize_ = {std::min(size.x, max), std::min(size.y, max)};
}

void Engine::BroadcastFocus(bool focused) {
  focused_ = focused;
  allList_.ForEach([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::BroadcastPause(bool paused) {
  paused_ = paused;
  allList_.ForEach([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::RunQuitPath() {
  allList_.ForEach([](Behaviour& b) { b.OnApplicationQuit(); });
  for (auto& s : systems_) s->OnApplicationQuit();
  // Saved last, to include what the quit hooks stored.
  Prefs::Save();
}

void Engine::RunStarts() {
  // Index loop: a start may enable more behaviours, which start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    b->startQueued_ = false;
    // It may have been disabled while queued; BecameLive queues it again when it returns.
    if (!b->live_ || b->started_) continue;
    b->started_ = true;
    b->OnStart();
    // OnStart may have disabled it; since started_ is set, BecameLive adds it to the lists later.
    if (!b->live_) continue;
    uint32_t mask = b->typeInfo().hookMask;
    if (mask & kHookUpdate) updateList_.Add(*b);
    if (mask & kHookFixedStep) fixedList_.Add(*b);
    if (mask & kHookLateUpdate) lateList_.Add(*b);
  }
  startQueue_.clear();
}

// Example at a 1/60 s step: a capped 1/3 s frame owes 20 steps, runs 8 and has 12/60 s left, which
// is cut to 1/60 s.
void Engine::RunFixedSteps() {
  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  while (clock_.fixedAccumulator >= clock_.fixedDeltaTime - kStepTolerance &&
         steps < kMaxFixedStepsPerFrame) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    ++steps;
    clock_.inFixedStep = true;
    clock_.fixedTime += clock_.fixedDeltaTime;
    fixedList_.ForEach([](Behaviour& b) { b.OnFixedStep(); });
    for (auto& s : systems_) s->OnFixedStep(clock_.fixedDeltaTime);
    routines_.RunFixedStepWaits();
    clock_.inFixedStep = false;
  }
  // A long stall is not made up for with a burst of steps.
  if (steps == kMaxFixedStepsPerFrame)
    clock_.fixedAccumulator = std::min(clock_.fixedAccumulator, clock_.fixedDeltaTime);
}

void Engine::BecameLive(Behaviour& b) {
  // Joined before OnStart, so focus, pause and quit hooks can reach a behaviour that has not
  // started.
  allList_.Add(b);
  if (!b.started_) {
    // Enabling twice before the next start pass must leave one queue entry.
    if (!b.startQueued_) {
      b.startQueued_ = true;
      startQueue_.push_back(&b);
    }
    return;
  }
  uint32_t mask = b.typeInfo().hookMask;
  if (mask & kHookUpdate) updateList_.Add(b);
  if (mask & kHookFixedStep) fixedList_.Add(b);
  if (mask & kHookLateUpdate) lateList_.Add(b);
}

void Engine::StoppedBeingLive(Behaviour& b) {
  allList_.Remove(b);
  updateList_.Remove(b);
  fixedList_.Remove(b);
  lateList_.Remove(b);
}

void Engine::QueueDestroy(Object& object, double delaySeconds) {
  // The id is kept instead of a pointer, because the object may be gone by then. The time is game
  // time, so a delay stands still at time scale 0; with no delay, the object goes at the end of
  // the frame.
  destroyQueue_.push_back({object.id(), clock_.time + std::max(0.0, delaySeconds)});
}

void Engine::RunDueDestroys() {
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (destroyQueue_[i].due > clock_.time) continue;
    // Copied out and marked before the destroy, which may queue more and move the vector's
    // storage. Queued due times are not negative, so -1 marks a finished entry.
    ObjectId id = destroyQueue_[i].id;
    destroyQueue_[i].due = -1;
    DestroyNow(ObjectTable::Resolve(id));
  }
  std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return p.due < 0; });
}

void Engine::Retire(std::unique_ptr<GameObject> object) {
  retiredObjects_.push_back(std::move(object));
}

void Engine::Retire(std::unique_ptr<Component> component) {
  retiredComponents_.push_back(std::move(component));
}

void Engine::RetireComponentsOf(GameObject& object) {
  objectsWithDeadComponents_.push_back(&object);
}

void Engine::FlushDestroyed() {
  for (GameObject* g : objectsWithDeadComponents_) {
    if (g->destroyed_) continue;
    auto& list = g->components_;
    for (auto& c : list) {
      if (c && c->destroyed_) retiredComponents_.push_back(std::move(c));
    }
    std::erase_if(list, [](const auto& c) { return !c; });
    g->ComponentsChanged();
  }
  objectsWithDeadComponents_.clear();
  if (retiredObjects_.empty() && retiredComponents_.empty()) return;
  // The queue holds raw pointers, so destroyed behaviours must leave it before they are freed.
  std::erase_if(startQueue_, [](Behaviour* b) { return b->destroyed_; });
  updateList_.Compact();
  fixedList_.Compact();
  lateList_.Compact();
  allList_.Compact();
  // Freeing may retire more (a template tree owned by a component); loop until calm.
  while (!retiredObjects_.empty() || !retiredComponents_.empty()) {
    // Moved into locals so that anything retired during freeing lands in the emptied members for
    // the next pass. Locals die in reverse order, so components go before objects.
    auto objects = std::move(retiredObjects_);
    auto components = std::move(retiredComponents_);
    retiredObjects_.clear();
    retiredComponents_.clear();
  }
}

}  // namespace velbrook::engine
