// Physics step cost: the same two worlds stepped through the engine (components, transform
// sync, contact and trigger events sent to a behaviour that counts them) and through bare Box2D
// code that builds the identical world. Target: engine / bare <= 1.10 for both worlds.
//   (i)  pile:  200 boxes falling into a bin.
//   (ii) crane: a moving crane tip, a rope on a distance joint, a crate on a hinge, 29 more
//        crates on the ground and 5 trigger areas.
// Both sides deliver the same events to a counter on each object: enter and exit, a stay per
// side of every trigger pair on every step and of every touching pair with an awake body. The
// bare side walks Box2D's contact list after each step, as a game written on Box2D would. A run
// whose two sides counted differently fails.
// The crane world also runs through whole engine frames (one physics step each), against the
// same bare steps: target frame / bare <= 1.10.
// Each run builds a fresh world and times the same 300 steps (5 s), 9 runs of the pile and 31
// of the crane; the summary prints the median processor time per step and the ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineModules.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
using namespace velbrook::engine;

constexpr int kSteps = 300;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kGravity = -9.81f;

// --- the worlds, described once for both builders ---

struct BoxSpec {
  float x, y, halfWidth, halfHeight;
  bool dynamic;
  bool trigger = false;
};

std::vector<BoxSpec> PileBoxes() {
  std::vector<BoxSpec> boxes = {
      {0, -0.5f, 20, 0.5f, false}, {-8.5f, 10, 0.5f, 10, false}, {8.5f, 10, 0.5f, 10, false}};
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 10; ++column) {
      float shift = row % 2 ? 0.3f : -0.3f;
      boxes.push_back({-5.4f + 1.2f * column + shift, 1.0f + 1.2f * row, 0.5f, 0.5f, true});
    }
  }
  return boxes;
}

struct CraneSpec {
  std::vector<BoxSpec> boxes;  // ground, 29 crates, 5 triggers
  float tipY = 8;
  float ropeY = 5.5f;
  float ropeLength = 2.5f;
  float ropeRadius = 0.2f;
  float hookRadius = 0.5f;
  BoxSpec hangingCrate{0, 4.5f, 0.5f, 0.5f, true};
};

CraneSpec Crane() {
  CraneSpec spec;
  spec.boxes.push_back({0, -0.5f, 30, 0.5f, false});
  for (int i = 0; i < 29; ++i) {
    float x = -12.0f + 2.5f * static_cast<float>(i / 3);
    spec.boxes.push_back({x, 0.5f + static_cast<float>(i % 3), 0.5f, 0.5f, true});
  }
  for (int i = 0; i < 5; ++i) spec.boxes.push_back({-10.0f + 5.0f * i, 1, 1.5f, 1, false, true});
  return spec;
}

float TipVelocity(int step) {
  return 3.0f * std::cos(static_cast<float>(step) * kStep);
}

// --- what both sides count ---

enum EventKind {
  kContactEnter,
  kContactStay,
  kContactExit,
  kTriggerEnter,
  kTriggerStay,
  kTriggerExit,
  kEventKinds
};
constexpr const char* kEventNames[kEventKinds] = {"contactEnter", "contactStay", "contactExit",
                                                  "triggerEnter", "triggerStay", "triggerExit"};

using EventCounts = std::array<long, kEventKinds>;

void Publish(benchmark::State& state, const EventCounts& counts) {
  long total = 0;
  for (int kind = 0; kind < kEventKinds; ++kind) {
    state.counters[kEventNames[kind]] = static_cast<double>(counts[kind]);
    total += counts[kind];
  }
  state.counters["events"] = static_cast<double>(total);
}

// The counts of each world's first run on either side; the other side must match them.
std::map<std::string, EventCounts>& FirstCounts() {
  static std::map<std::string, EventCounts> counts;
  return counts;
}

void CheckCounts(benchmark::State& state, const std::string& world, const EventCounts& counts) {
  auto [first, inserted] = FirstCounts().emplace(world, counts);
  if (inserted || first->second == counts) return;
  std::string message = world;
  message.append(": engine and bare counted different events:");
  for (int kind = 0; kind < kEventKinds; ++kind) {
    char part[96];
    std::snprintf(part, sizeof part, " %s %ld/%ld", kEventNames[kind], first->second[kind],
                  counts[kind]);
    message.append(part);
  }
  state.SkipWithError(message.c_str());
}

// --- through the engine ---

class CountingBehaviour : public Behaviour {
 public:
  EventCounts counts{};
  void OnContactEnter(const Contact2D&) override { ++counts[kContactEnter]; }
  void OnContactStay(const Contact2D&) override { ++counts[kContactStay]; }
  void OnContactExit(const Contact2D&) override { ++counts[kContactExit]; }
  void OnTriggerEnter(Collider2D&) override { ++counts[kTriggerEnter]; }
  void OnTriggerStay(Collider2D&) override { ++counts[kTriggerStay]; }
  void OnTriggerExit(Collider2D&) override { ++counts[kTriggerExit]; }
};

class TipDriver : public Behaviour {
 public:
  int step = 0;
  void OnFixedStep() override {
    GetComponent<Rigidbody2D>()->SetVelocity({TipVelocity(step++), 0});
  }
};

std::unique_ptr<Engine> MakeEngine() {
  EngineOptions options;
  options.modules = EngineModules();
  options.loadProject = false;
  auto engine = std::make_unique<Engine>(options);
  engine->scenes().CreateScene("Bench");
  // Start-up reads a locale's tables a frame; that is loading, not the frame the runs time.
  while (!LocalizationSettings::InitializationOperation()->isDone()) engine->Frame(kStep);
  return engine;
}

GameObject& AddBox(const BoxSpec& b) {
  GameObject& g = GameObject::Create("Box");
  g.transform().SetPosition({b.x, b.y, 0});
  if (b.dynamic) g.AddComponent<Rigidbody2D>();
  auto& collider = g.AddComponent<BoxCollider2D>();
  collider.SetSize({2 * b.halfWidth, 2 * b.halfHeight});
  collider.SetIsTrigger(b.trigger);
  g.AddComponent<CountingBehaviour>();
  return g;
}

void BuildEnginePile() {
  for (const BoxSpec& b : PileBoxes()) AddBox(b);
}

void BuildEngineCrane() {
  CraneSpec spec = Crane();
  for (const BoxSpec& b : spec.boxes) AddBox(b);
  GameObject& tip = GameObject::Create("Tip");
  tip.transform().SetPosition({0, spec.tipY, 0});
  tip.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& rope = GameObject::Create("Rope");
  rope.transform().SetPosition({0, spec.ropeY, 0});
  auto& ropeBody = rope.AddComponent<Rigidbody2D>();
  rope.AddComponent<CircleCollider2D>().SetRadius(spec.ropeRadius);
  auto& distance = rope.AddComponent<DistanceJoint2D>();
  distance.SetConnectedBody(tip.GetComponent<Rigidbody2D>());
  distance.SetDistance(spec.ropeLength);
  GameObject& hook = GameObject::Create("Hook");
  hook.transform().SetParent(&rope.transform(), false);
  auto& hookTrigger = hook.AddComponent<CircleCollider2D>();
  hookTrigger.SetRadius(spec.hookRadius);
  hookTrigger.SetIsTrigger(true);
  rope.AddComponent<CountingBehaviour>();
  GameObject& crate = AddBox(spec.hangingCrate);
  auto& hinge = crate.AddComponent<HingeJoint2D>();
  hinge.SetAnchor({0, spec.hangingCrate.halfHeight});
  hinge.SetConnectedBody(&ropeBody);
}

// The engine's physics step as a fixed step runs it; the rest of the frame (other systems,
// behaviours) is not physics and is left out.
// `wholeFrames`: each step is a whole engine frame (events, starts, updates, animation, late
// updates, rendering, destroys) around its one physics step, not the physics step alone.
void StepEngine(benchmark::State& state, const std::string& name, void (*build)(),
                bool wholeFrames = false) {
  std::unique_ptr<Engine> engine = MakeEngine();
  build();
  PhysicsWorld& world = PhysicsWorld::Get();
  GameObject* tipObject = GameObject::Find("Tip");
  Rigidbody2D* tip = tipObject ? tipObject->GetComponent<Rigidbody2D>() : nullptr;
  int step = 0;
  auto one = [&] {
    if (tip) tip->SetVelocity({TipVelocity(step++), 0});
    if (wholeFrames) {
      engine->Frame(kStep);
    } else {
      world.OnFixedStep(kStep);
    }
  };
  one();
  for (auto _ : state) one();
  EventCounts counts{};
  for (auto* c : GameObject::FindObjectsOfType<CountingBehaviour>()) {
    for (int kind = 0; kind < kEventKinds; ++kind) counts[kind] += c->counts[kind];
  }
  Publish(state, counts);
  CheckCounts(state, name, counts);
}

// --- bare Box2D ---

// What a game object of a bare Box2D game would keep: its own handlers, found through the
// body's user data.
struct BareCounter {
  EventCounts counts{};
};

BareCounter* CounterOf(b2Fixture* fixture) {
  return reinterpret_cast<BareCounter*>(fixture->GetBody()->GetUserData().pointer);
}

void CountBothSides(b2Contact* contact, EventKind contactKind, EventKind triggerKind) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  EventKind kind = a->IsSensor() || b->IsSensor() ? triggerKind : contactKind;
  ++CounterOf(a)->counts[kind];
  ++CounterOf(b)->counts[kind];
}

// Begins and ends come from Box2D's callbacks; a contact begun in a step has its enter and no
// stay in that step.
class CountingListener : public b2ContactListener {
 public:
  std::vector<b2Contact*> begun;
  void BeginContact(b2Contact* contact) override {
    begun.push_back(contact);
    CountBothSides(contact, kContactEnter, kTriggerEnter);
  }
  void EndContact(b2Contact* contact) override {
    // Box2D may reuse an ended contact's memory for a new one.
    std::erase(begun, contact);
    CountBothSides(contact, kContactExit, kTriggerExit);
  }
};

struct Bare {
  b2World world{b2Vec2(0, kGravity)};
  CountingListener listener;
  std::vector<std::unique_ptr<BareCounter>> counters;
  b2Body* tip = nullptr;
  Bare() { world.SetContactListener(&listener); }
  void Own(b2Body* body) {
    counters.push_back(std::make_unique<BareCounter>());
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(counters.back().get());
  }
  void Step() {
    listener.begun.clear();
    world.Step(kStep, 8, 3);
    SendStays();
  }
  // Triggers report every step; touching bodies only while one of them is awake.
  void SendStays() {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
      if (!c->IsTouching()) continue;
      b2Fixture* a = c->GetFixtureA();
      b2Fixture* b = c->GetFixtureB();
      bool trigger = a->IsSensor() || b->IsSensor();
      if (!trigger && !a->GetBody()->IsAwake() && !b->GetBody()->IsAwake()) continue;
      if (std::find(listener.begun.begin(), listener.begun.end(), c) != listener.begun.end())
        continue;
      EventKind kind = trigger ? kTriggerStay : kContactStay;
      ++CounterOf(a)->counts[kind];
      ++CounterOf(b)->counts[kind];
    }
  }
  EventCounts Counts() const {
    EventCounts counts{};
    for (const auto& counter : counters) {
      for (int kind = 0; kind < kEventKinds; ++kind) counts[kind] += counter->counts[kind];
    }
    return counts;
  }
};

b2Body* AddBareBox(Bare& bare, const BoxSpec& b) {
  b2World& world = bare.world;
  b2BodyDef def;
  def.type = b.dynamic ? b2_dynamicBody : b2_staticBody;
  def.position.Set(b.x, b.y);
  def.angularDamping = 0.05f;
  b2Body* body = world.CreateBody(&def);
  bare.Own(body);
  b2PolygonShape shape;
  shape.SetAsBox(b.halfWidth, b.halfHeight);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = 1;
  fixture.friction = 0.4f;
  fixture.isSensor = b.trigger;
  body->CreateFixture(&fixture);
  if (b.dynamic) {
    // The engine's bodies weigh 1 by default, as a unit box of density 1 does.
    b2MassData mass;
    body->GetMassData(&mass);
    float ratio = 1 / mass.mass;
    mass.mass = 1;
    mass.I *= ratio;
    body->SetMassData(&mass);
  }
  return body;
}

void BuildBarePile(Bare& bare) {
  for (const BoxSpec& b : PileBoxes()) AddBareBox(bare, b);
}

void BuildBareCrane(Bare& bare) {
  CraneSpec spec = Crane();
  for (const BoxSpec& b : spec.boxes) AddBareBox(bare, b);
  b2BodyDef tipDef;
  tipDef.type = b2_kinematicBody;
  tipDef.position.Set(0, spec.tipY);
  tipDef.angularDamping = 0.05f;
  bare.tip = bare.world.CreateBody(&tipDef);
  b2BodyDef ropeDef;
  ropeDef.type = b2_dynamicBody;
  ropeDef.position.Set(0, spec.ropeY);
  ropeDef.angularDamping = 0.05f;
  b2Body* rope = bare.world.CreateBody(&ropeDef);
  bare.Own(rope);
  b2CircleShape ropeShape;
  ropeShape.m_radius = spec.ropeRadius;
  b2FixtureDef ropeFixture;
  ropeFixture.shape = &ropeShape;
  ropeFixture.density = 1;
  ropeFixture.friction = 0.4f;
  rope->CreateFixture(&ropeFixture);
  b2CircleShape hookShape;
  hookShape.m_radius = spec.hookRadius;
  b2FixtureDef hookFixture;
  hookFixture.shape = &hookShape;
  hookFixture.density = 1;
  hookFixture.isSensor = true;
  rope->CreateFixture(&hookFixture);
  b2MassData mass;
  rope->GetMassData(&mass);
  mass.I *= 1 / mass.mass;
  mass.mass = 1;
  rope->SetMassData(&mass);
  b2DistanceJointDef distance;
  distance.bodyA = bare.tip;
  distance.bodyB = rope;
  distance.length = distance.minLength = distance.maxLength = spec.ropeLength;
  bare.world.CreateJoint(&distance);
  b2Body* crate = AddBareBox(bare, spec.hangingCrate);
  b2RevoluteJointDef hinge;
  hinge.Initialize(rope, crate, crate->GetWorldPoint(b2Vec2(0, spec.hangingCrate.halfHeight)));
  bare.world.CreateJoint(&hinge);
}

void StepBare(benchmark::State& state, const std::string& name, void (*build)(Bare&)) {
  Bare bare;
  build(bare);
  int step = 0;
  auto one = [&] {
    if (bare.tip) bare.tip->SetLinearVelocity(b2Vec2(TipVelocity(step++), 0));
    bare.Step();
  };
  one();
  for (auto _ : state) one();
  EventCounts counts = bare.Counts();
  Publish(state, counts);
  CheckCounts(state, name, counts);
}

void PileEngine(benchmark::State& state) {
  StepEngine(state, "Pile", BuildEnginePile);
}
void PileBare(benchmark::State& state) {
  StepBare(state, "Pile", BuildBarePile);
}
void CraneEngine(benchmark::State& state) {
  StepEngine(state, "Crane", BuildEngineCrane);
}
void CraneBare(benchmark::State& state) {
  StepBare(state, "Crane", BuildBareCrane);
}
void CraneFrame(benchmark::State& state) {
  StepEngine(state, "Crane", BuildEngineCrane, true);
}

void Register(const char* name, void (*fn)(benchmark::State&), int repetitions) {
  benchmark::RegisterBenchmark(name, fn)
      ->Iterations(kSteps)
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

// Keeps the medians so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  // A crane run takes about 2 ms, so it is repeated more for a steady median.
  Register("Pile/Engine", PileEngine, 9);
  Register("Pile/Bare", PileBare, 9);
  Register("Crane/Engine", CraneEngine, 31);
  Register("Crane/Bare", CraneBare, 31);
  Register("Crane/Frame", CraneFrame, 31);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* world : {"Pile", "Crane"}) {
    std::string name(world);
    auto engine = reporter.medians.find(name + "/Engine");
    auto bare = reporter.medians.find(name + "/Bare");
    if (engine == reporter.medians.end() || bare == reporter.medians.end()) continue;
    std::printf(
        "%-6s engine %8.1f us/step  bare %8.1f us/step  engine/bare %.3f (target <= 1.10)\n", world,
        engine->second, bare->second, engine->second / bare->second);
  }
  auto frame = reporter.medians.find("Crane/Frame");
  auto bare = reporter.medians.find("Crane/Bare");
  if (frame != reporter.medians.end() && bare != reporter.medians.end()) {
    std::printf(
        "Crane  whole frame %8.1f us/frame  bare %8.1f us/step  frame/bare %.3f (target <= "
        "1.10)\n",
        frame->second, bare->second, frame->second / bare->second);
  }
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
