#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Input.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {

using namespace velbrook::engine;

struct TestWorldOptions {
  // Reads content/project.json (layers, tags, scenes) like the game does.
  bool loadProject = true;
  uint32_t seed = 0;
  Vector2 screen{1280, 720};
  // Registrations after the engine folders the binary links: the game's, then a test's own kinds.
  std::vector<Module> modules = {};
};

// A headless engine for one test: a fresh data folder, captured log, deterministic frames of
// 1/60 s, and input driven by hand.
class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine& engine() { return *engine_; }
  // A scene made in code for objects built by the test; created on first use.
  Scene& scene();
  GameObject& Create(const std::string& name, GameObject* parent = nullptr);
  template <class T>
  T& CreateWith(const std::string& name, GameObject* parent = nullptr) {
    return Create(name, parent).AddComponent<T>();
  }

  void RunFrames(int frames);
  void RunFor(double seconds);
  // Runs frames until the condition holds; false if it did not within `maxFrames`.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

  // Makes tests/fixtures/PATH.scene.json loadable under its file name (without folders) and
  // returns that name.
  std::string RegisterFixtureScene(const std::string& path);
  // Loads a fixture (PATH as above) or a project scene, running frames until it is loaded.
  Scene* LoadFixtureScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Additive);
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);

  // Input for the next frame, in screen pixels from the bottom left.
  class TouchDriver {
   public:
    explicit TouchDriver(TestWorld& w, int id) : w_(w), id_(id) {}
    TouchDriver& Down(float x, float y);
    TouchDriver& Move(float x, float y);
    TouchDriver& Up();
    TouchDriver& Up(float x, float y);

   private:
    TestWorld& w_;
    int id_;
    Vector2 last_{0, 0};
  };
  TouchDriver Touch(int fingerId = 0) { return TouchDriver(*this, fingerId); }
  void MouseDown(float x, float y, int button = 0);
  void MouseMove(float x, float y);
  void MouseUp(float x, float y, int button = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down in the next frame, up in the one after.
  void PressKey(KeyCode key);
  void Queue(const InputEvent& event) { engine_->QueueEvent(event); }

  const std::string& dataDir() const { return dataFolder_.Path(); }
  bool Logged(std::string_view text) const { return Log::Contains(text); }
  size_t LogCount(std::string_view text) const { return Log::Count(text); }
  std::vector<std::string> LogLines() const;

 private:
  std::unique_ptr<Engine> engine_;
  Scene* scene_ = nullptr;
  TempFolder dataFolder_;
};

}  // namespace velbrook::test
