// Rebuilding a saved robot of 40 parts (ten items, most used several times, four sockets each)
// with its joints: the frame in which the loader starts, shows every part and hangs it on its
// carrier, with the physics step that makes the 40 hinges. The target is 5 ms in a release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/creations/CreationFile.h"
#include "game/creations/ScrapFriendLoader.h"
#include "game/workshop/Draggable.h"

namespace velbrook::engine {
namespace {

using hoistling::CreationAttachments;
using hoistling::CreationFile;
using hoistling::Draggable;
using hoistling::ScrapFriendLoader;

// Writes a made-up robot to disk once, then in each iteration builds a fresh scene of inactive
// templates with a loader and times one engine frame on it. The saved lists and the templates are
// tied together by name alone: Item() names both, and both number their sockets from 0 to kSockets
// - 1. Changing a count here therefore changes both sides together.
constexpr int kParts = 40;
constexpr int kItems = 10;
constexpr int kSockets = 4;

std::string Item(int i) {
  return "part" + std::to_string(i);
}

// The root item on the base, then each part on a socket of an earlier one, four to a carrier.
CreationAttachments Robot() {
  CreationAttachments r;
  // Each pass appends one entry to every list, so index k means the same part in all of them.
  for (int k = 0; k < kParts; ++k) {
    // Integer division fills a carrier before moving on: parts 1 to 4 hang on part 0, parts 5 to 8
    // on part 1, and part 39 on part 9. The carrier is always earlier than k, so its name is
    // already in the list when it is read below.
    const int carrier = (k - 1) / kSockets;
    // Item 0 is used for the root alone; the others cycle through items 1 to 9, so k = 1 gives
    // part2 and k = 9 gives part1. Item names therefore repeat and do not identify a single part.
    r.attachedObjects.push_back(k == 0 ? Item(0) : Item(1 + k % (kItems - 1)));
    r.connectedBodyNames.push_back(k == 0 ? "RootJoint" : r.attachedObjects[carrier]);
    // Part 5 takes Socket0 of its carrier and part 39 takes Socket2.
    r.currentConnectedHingeName.push_back(k == 0 ? "BaseSocket"
                                                 : "Socket" + std::to_string((k - 1) % kSockets));
    r.subParents.push_back("");
    r.sortingNumbers.push_back(10 + k);
    for (auto* list :
         {&r.objectPositionsX, &r.objectPositionsY, &r.objectPositionsZ, &r.objectRotationsX,
          &r.objectRotationsY, &r.objectRotationsZ, &r.anchorPositionsX, &r.anchorPositionsY,
          &r.connectedAnchorPositionsX, &r.connectedAnchorPositionsY})
      list->push_back(0.1f * float(k % 7));
    for (auto* list : {&r.objectScalesX, &r.objectScalesY, &r.objectScalesZ}) list->push_back(1);
  }
  return r;
}

// One template laid out as the workshop's parts: root, body, handle with the part, ball, sockets.
void AddTemplate(Scene& scene, GameObject& loader, const std::string& name) {
  GameObject& root = GameObject::Create(name, &scene);
  root.transform().SetParent(&loader.transform(), false);
  GameObject& body = GameObject::Create("Draggable", &scene);
  body.transform().SetParent(&root.transform(), false);
  auto& rigidbody = body.AddComponent<Rigidbody2D>();
  rigidbody.SetBodyType(RigidbodyType2D::Kinematic);
  body.AddComponent<HingeJoint2D>();
  auto& group = body.AddComponent<SortingGroup>();
  GameObject& handle = GameObject::Create("Handle", &scene);
  handle.transform().SetParent(&body.transform(), false);
  handle.AddComponent<CircleCollider2D>().SetRadius(0.4f);
  auto& part = handle.AddComponent<Draggable>();
  part.rbody = &rigidbody;
  part.sortingGroup = &group;
  part.useOldSystems = true;
  GameObject& gfx = GameObject::Create("GFX", &scene);
  gfx.transform().SetParent(&body.transform(), false);
  gfx.AddComponent<SpriteRenderer>();
  GameObject& ball = GameObject::Create("Assembly_Joint_Ball", &scene);
  ball.transform().SetParent(&body.transform(), false);
  ball.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  for (int s = 0; s < kSockets; ++s) {
    GameObject& socket = GameObject::Create("Socket" + std::to_string(s), &scene);
    socket.transform().SetParent(&body.transform(), false);
    socket.transform().SetLocalPosition({0.3f * float(s), 0.5f, 0});
  }
  // Switched off last, once the whole hierarchy and the references between its components are in
  // place.
  root.SetActive(false);
}

void BM_RebuildFortyPartRobot(benchmark::State& state) {
  Engine engine(bench::HeadlessGame());
  const std::string dir =
      (std::filesystem::temp_directory_path() / "hoistling_creations_bench").string();
  std::filesystem::create_directories(dir);
  Paths::SetPersistentDataPath(dir);
  // Saved once, outside the loop, so writing the file is never timed.
  CreationFile::Save(CreationFile::kScrapFriend, Robot());
  int built = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Scene& scene = SceneManager::Get().CreateScene("Robot");
    GameObject& base = GameObject::Create("Base", &scene);
    auto& baseBody = base.AddComponent<Rigidbody2D>();
    baseBody.SetBodyType(RigidbodyType2D::Static);
    GameObject& loaderObject = GameObject::Create("Loader", &scene);
    for (int i = 0; i < kItems; ++i) AddTemplate(scene, loaderObject, Item(i));
    auto& loader = loaderObject.AddComponent<ScrapFriendLoader>();
    // Must be set before the timed frame, in which the loader starts.
    loader.rootJoint = &baseBody;
    state.ResumeTiming();
    engine.Frame(1.0 / 60.0);
    state.PauseTiming();
    // Read before the unload, since the loader belongs to the scene. Each iteration overwrites it,
    // so the counter shows the last one.
    built = static_cast<int>(loader.builtParts().size());
    SceneManager::Get().UnloadSceneAsync(scene);
    // Gives the asynchronous unload a frame to run in while the clock is stopped, keeping it out
    // of the next measurement.
    engine.Frame(1.0 / 60.0);
    // The next pass begins with PauseTiming, which needs a running timer.
    state.ResumeTiming();
  }
  state.counters["parts"] = built;
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_RebuildFortyPartRobot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velbrook::engine

BENCHMARK_MAIN();
