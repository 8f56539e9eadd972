// Workshop frames. A glue-gun line of 30,000 points (the gun's longest) over a 1280x720 view,
// drawn by the software rasteriser: the target is 2 ms a frame in a release build, and a line
// that is no longer drawn on must cost the gun nothing per frame (the second case keeps the gun
// enabled on a finished line). And a part dragged over a workshop of 60 parts, drawing off: the
// target is 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "game/GameModules.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/DraggableTrigger.h"
#include "game/workshop/GlueGunEffect.h"

namespace velbrook::engine {
namespace {

using hoistling::Draggable;
using hoistling::DraggableTrigger;
using hoistling::GlueGunEffect;

Scene& MakeView() {
  Scene& scene = SceneManager::Get().CreateScene("Bench");
  GameObject& camera = GameObject::Create("Main Camera", &scene);
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<Camera>().orthographicSize = 4.5f;
  return scene;
}

// A scribble over most of the view, as a child drags the gun back and forth.
Vector3 Scribble(int i) {
  float t = float(i) * 0.002f;
  return {6.5f * std::sin(t * 1.3f), 3.6f * std::sin(t * 2.1f + 0.5f), 0};
}

void BM_GlueLine30000Points(benchmark::State& state) {
  Engine engine(bench::HeadlessGame());
  Scene& scene = MakeView();
  GameObject& templateLine = GameObject::Create("GlueLine", &scene);
  auto& line = templateLine.AddComponent<LineRenderer>();
  line.SetWidth(0.08f);
  templateLine.SetActive(false);
  GameObject& page = GameObject::Create("BookPage", &scene);
  GameObject& gunObject = GameObject::Create("GlueGun", &scene);
  auto& gun = gunObject.AddComponent<GlueGunEffect>();
  gun.lineRenderPrefab = &line;
  gun.BookPage = &page.transform();
  gun.minDistanceForNewPoint = 0.001f;
  engine.Frame(1.0 / 60.0);
  gun.Activate();
  LineRenderer* drawn = gun.currentLineRenderer.get();
  // Drawn point by point, as the gun does, up to one short of the limit.
  for (int i = 0; i < GlueGunEffect::maxPoints - 1; ++i) {
    gunObject.transform().SetPosition(Scribble(i));
    gun.OnLateUpdate();
  }
  if (state.range(0) == 0) gun.Deactivate();
  RenderSystem* render = engine.GetSystem<RenderSystem>();
  render->SetHeadlessDrawer(RenderSystem::HeadlessDrawer::Rasteriser);
  engine.Frame(1.0 / 60.0);
  render->DrawFrame();
  for (auto _ : state) {
    engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(render->DrawFrame());
  }
  state.counters["points"] = double(drawn->positionCount());
}
BENCHMARK(BM_GlueLine30000Points)
    ->ArgNames({"gunOn"})
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One part as the workshops lay it out: root, body with a hinge, handle, joint ball, socket.
Draggable& MakePart(Scene& scene, Vector3 at) {
  GameObject& root = GameObject::Create("Part", &scene);
  root.transform().SetPosition(at);
  GameObject& body = GameObject::Create("Draggable", &scene);
  body.transform().SetParent(&root.transform(), false);
  auto& rigidbody = body.AddComponent<Rigidbody2D>();
  rigidbody.SetBodyType(RigidbodyType2D::Kinematic);
  body.AddComponent<HingeJoint2D>();
  auto& group = body.AddComponent<SortingGroup>();
  GameObject& handle = GameObject::Create("Handle", &scene);
  handle.transform().SetParent(&body.transform(), false);
  handle.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
  auto& part = handle.AddComponent<Draggable>();
  GameObject& ballObject = GameObject::Create("Assembly_Joint_Ball", &scene);
  ballObject.transform().SetParent(&body.transform(), false);
  ballObject.transform().SetLocalPosition({0, -0.3f, 0});
  auto& ballCollider = ballObject.AddComponent<CircleCollider2D>();
  ballCollider.SetRadius(0.15f);
  ballCollider.SetIsTrigger(true);
  auto& ball = ballObject.AddComponent<DraggableTrigger>();
  GameObject& socket = GameObject::Create("Socket", &scene);
  socket.transform().SetParent(&body.transform(), false);
  socket.transform().SetLocalPosition({0, 0.3f, 0});
  socket.SetTag("AssemblySocket");
  auto& socketCollider = socket.AddComponent<CircleCollider2D>();
  socketCollider.SetRadius(0.15f);
  socketCollider.SetIsTrigger(true);
  part.rbody = &rigidbody;
  part.ball = &ball;
  part.sortingGroup = &group;
  part.useOldSystems = true;
  return part;
}

void BM_DragOverSixtyParts(benchmark::State& state) {
  Engine engine(bench::HeadlessGame());
  Scene& scene = MakeView();
  Draggable& held = MakePart(scene, {-6.0f, -3.0f, 0});
  for (int i = 1; i < 60; ++i)
    MakePart(scene, {-6.0f + float(i % 10) * 1.3f, -3.0f + float(i / 10) * 1.2f, 0});
  engine.Frame(1.0 / 60.0);
  engine.Frame(1.0 / 60.0);
  // Headless frames are drawn only when read, and this one never reads them.
  // The finger holds the first part and sweeps it across the others.
  Vector2 start{640 - 6.0f * 80, 360 - 3.0f * 80};
  engine.QueueEvent({InputEventType::TouchDown, 0, start});
  engine.Frame(1.0 / 60.0);
  int frame = 0;
  for (auto _ : state) {
    float t = float(frame++ % 240) / 240.0f;
    engine.QueueEvent({InputEventType::TouchMove, 0, start + Vector2(960 * t, 400 * t)});
    engine.Frame(1.0 / 60.0);
  }
  state.counters["held"] = held.isDragging ? 1 : 0;
  state.counters["movedX"] = held.rbody->position().x + 6.0f;
}
BENCHMARK(BM_DragOverSixtyParts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velbrook::engine

BENCHMARK_MAIN();
