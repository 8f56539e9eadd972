// Physics step cost: the same two worlds stepped through the engine (components, transform
// sync, contact and trigger events sent to a behaviour that counts them) and through bare Box2D
// code that builds the identical world. Target: engine / bare <= 1.10 for both worlds.
//   (i)  pile:  200 boxes falling into a bin.
//   (ii) crane: a moving crane tip, a rope on a distance joint, a crate on a hinge, 29 more
//        crates on the ground and 5 trigger areas.
// Each run builds a fresh world and times the same 300 steps (5 s); the summary prints the
// median processor time per step and the ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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

// --- through the engine ---

class CountingBehaviour : public Behaviour {
 public:
  long events = 0;
  void OnContactEnter(const Contact2D&) override { ++events; }
  void OnContactStay(const Contact2D&) override { ++events; }
  void OnContactExit(const Contact2D&) override { ++events; }
  void OnTriggerEnter(Collider2D&) override { ++events; }
  void OnTriggerStay(Collider2D&) override { ++events; }
  void OnTriggerExit(Collider2D&) override { ++events; }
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
  options.loadProject = false;
  auto engine = std::make_unique<Engine>(options);
  engine->scenes().CreateScene("Bench");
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
void StepEngine(benchmark::State& state, void (*build)()) {
  std::unique_ptr<Engine> engine = MakeEngine();
  build();
  PhysicsWorld& world = PhysicsWorld::Get();
  GameObject* tipObject = GameObject::Find("Tip");
  Rigidbody2D* tip = tipObject ? tipObject->GetComponent<Rigidbody2D>() : nullptr;
  int step = 0;
  auto one = [&] {
    if (tip) tip->SetVelocity({TipVelocity(step++), 0});
    world.OnFixedStep(kStep);
  };
  one();
  for (auto _ : state) one();
  long events = 0;
  for (auto* c : GameObject::FindObjectsOfType<CountingBehaviour>()) events += c->events;
  state.counters["events"] = static_cast<double>(events);
}

// --- bare Box2D ---

class CountingListener : public b2ContactListener {
 public:
  long events = 0;
  void BeginContact(b2Contact*) override { ++events; }
  void EndContact(b2Contact*) override { ++events; }
};

struct Bare {
  b2World world{b2Vec2(0, kGravity)};
  CountingListener listener;
  b2Body* tip = nullptr;
  Bare() { world.SetContactListener(&listener); }
};

b2Body* AddBareBox(b2World& world, const BoxSpec& b) {
  b2BodyDef def;
  def.type = b.dynamic ? b2_dynamicBody : b2_staticBody;
  def.position.Set(b.x, b.y);
  def.angularDamping = 0.05f;
  b2Body* body = world.CreateBody(&def);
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
  for (const BoxSpec& b : PileBoxes()) AddBareBox(bare.world, b);
}

void BuildBareCrane(Bare& bare) {
  CraneSpec spec = Crane();
  for (const BoxSpec& b : spec.boxes) AddBareBox(bare.world, b);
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
  b2Body* crate = AddBareBox(bare.world, spec.hangingCrate);
  b2RevoluteJointDef hinge;
  hinge.Initialize(rope, crate, crate->GetWorldPoint(b2Vec2(0, spec.hangingCrate.halfHeight)));
  bare.world.CreateJoint(&hinge);
}

void StepBare(benchmark::State& state, void (*build)(Bare&)) {
  Bare bare;
  build(bare);
  int step = 0;
  auto one = [&] {
    if (bare.tip) bare.tip->SetLinearVelocity(b2Vec2(TipVelocity(step++), 0));
    bare.world.Step(kStep, 8, 3);
  };
  one();
  for (auto _ : state) one();
  state.counters["events"] = static_cast<double>(bare.listener.events);
}

void PileEngine(benchmark::State& state) {
  StepEngine(state, BuildEnginePile);
}
void PileBare(benchmark::State& state) {
  StepBare(state, BuildBarePile);
}
void CraneEngine(benchmark::State& state) {
  StepEngine(state, BuildEngineCrane);
}
void CraneBare(benchmark::State& state) {
  StepBare(state, BuildBareCrane);
}

void Register(const char* name, void (*fn)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, fn)
      ->Iterations(kSteps)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

// Keeps the medians so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  Register("Pile/Engine", PileEngine);
  Register("Pile/Bare", PileBare);
  Register("Crane/Engine", CraneEngine);
  Register("Crane/Bare", CraneBare);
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
  benchmark::Shutdown();
  return 0;
}
