/*
 * Sets up paths, preferences and log capture around a headless engine that the test steps by hand.
 * Input methods only queue events, so a test queues, runs frames and then checks; scene loads
 * likewise advance by running frames. Paths, Prefs and Log are shared by the whole process, so a
 * second world alive at the same time would take over the first one's folder and preferences.
 */
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/files/Paths.h"
#include "engine/core/files/Prefs.h"
#include "engine/core/loop/SceneManager.h"
#include "tests/support/TestModules.h"

namespace velbrook::test {
namespace fs = std::filesystem;

TestWorld::TestWorld(TestWorldOptions options) {
  Paths::SetPersistentDataPath(dataFolder_.Path());
  Prefs::Close();
  Prefs::Open(Paths::PreferenceStorePath());
  Log::StartCapture();
  EngineOptions e;
  e.headless = true;
  e.loadProject = options.loadProject;
  e.seed = options.seed;
  e.width = static_cast<int>(options.screen.x);
  e.height = static_cast<int>(options.screen.y);
  e.modules = EngineTestModules();
  e.modules.insert(e.modules.end(), options.modules.begin(), options.modules.end());
  engine_ = std::make_unique<Engine>(e);
}

TestWorld::~TestWorld() {
  // The engine goes first, while preferences, log capture and the data folder still exist. Left to
  // member order, dataFolder_ would be removed before engine_.
  engine_.reset();
  Prefs::Close();
  Log::StopCapture();
  // The next test, or the next world, starts from the default folder again.
  Paths::SetPersistentDataPath("");
}

Scene& TestWorld::scene() {
  if (!scene_ || !scene_->isLoaded()) scene_ = &engine_->scenes().CreateScene("TestScene");
  return *scene_;
}

GameObject& TestWorld::Create(const std::string& name, GameObject* parent) {
  GameObject& g = GameObject::Create(name, parent ? parent->scene() : &scene());
  if (parent) g.transform().SetParent(&parent->transform(), false);
  return g;
}

void TestWorld::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Frame(1.0 / 60.0);
}

// Rounds to the nearest frame, so 0.1 s is 6 frames and 0.005 s is none.
void TestWorld::RunFor(double seconds) {
  RunFrames(static_cast<int>(seconds * 60.0 + 0.5));
}

// Checks before the first frame, so a condition that already holds costs no frame, and once more
// after the last.
bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    RunFrames(1);
  }
  return condition();
}

std::string TestWorld::RegisterFixtureScene(const std::string& path) {
  std::string name = fs::path(path).filename().string();
  engine_->scenes().RegisterSceneFile(
      name, std::string(HOISTLING_FIXTURES_DIR) + "/" + path + ".scene.json");
  return name;
}

Scene* TestWorld::LoadFixtureScene(const std::string& path, LoadSceneMode mode) {
  return LoadScene(RegisterFixtureScene(path), mode);
}

// Allows the load 10 frames. A failed load gives null; the search runs from the back of the list,
// so of two loaded scenes with the same name the later entry is returned.
Scene* TestWorld::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = engine_->scenes().LoadSceneAsync(name, mode);
  RunUntil([&] { return op->isDone(); }, 10);
  if (op->failed()) return nullptr;
  const auto& loaded = engine_->scenes().loadedScenes();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if ((*it)->name() == name) return *it;
  }
  return nullptr;
}

TestWorld::TouchDriver& TestWorld::TouchDriver::Down(float x, float y) {
  last_ = {x, y};
  w_.Queue({InputEventType::TouchDown, id_, last_});
  return *this;
}

TestWorld::TouchDriver& TestWorld::TouchDriver::Move(float x, float y) {
  last_ = {x, y};
  w_.Queue({InputEventType::TouchMove, id_, last_});
  return *this;
}

// Lifts where this driver last touched. Touch() returns a new driver starting at (0, 0), so keep
// one driver for a whole gesture.
TestWorld::TouchDriver& TestWorld::TouchDriver::Up() {
  w_.Queue({InputEventType::TouchUp, id_, last_});
  return *this;
}

TestWorld::TouchDriver& TestWorld::TouchDriver::Up(float x, float y) {
  last_ = {x, y};
  return Up();
}

void TestWorld::MouseDown(float x, float y, int button) {
  Queue({InputEventType::MouseDown, button, {x, y}});
}
void TestWorld::MouseMove(float x, float y) {
  Queue({InputEventType::MouseMove, 0, {x, y}});
}
void TestWorld::MouseUp(float x, float y, int button) {
  Queue({InputEventType::MouseUp, button, {x, y}});
}

void TestWorld::KeyDown(KeyCode key) {
  Queue({InputEventType::KeyDown, 0, {0, 0}, key});
}
void TestWorld::KeyUp(KeyCode key) {
  Queue({InputEventType::KeyUp, 0, {0, 0}, key});
}

// The release is only queued on return; the caller must run another frame for it to arrive.
void TestWorld::PressKey(KeyCode key) {
  KeyDown(key);
  RunFrames(1);
  KeyUp(key);
}

std::vector<std::string> TestWorld::LogLines() const {
  std::vector<std::string> lines;
  for (const LogLine& l : Log::Captured()) lines.push_back(l.text);
  return lines;
}

}  // namespace velbrook::test
