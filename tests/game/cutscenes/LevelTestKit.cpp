#include "tests/game/cutscenes/LevelTestKit.h"

#include <unistd.h>

#include <filesystem>

#include "engine/camera/CameraBrain.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace fs = std::filesystem;

// The crane and the mouse of the fixture levels.
void RegisterLevelProbes(engine::Registrar& r) {
  r.Type<ControlStateProbe>();
}

FixtureContent::FixtureContent() {
  const fs::path content = Paths::ContentPath();
  const fs::path fixtures = fs::path(HOISTLING_FIXTURES_DIR) / "levels" / "resources";
  root_ =
      (fs::temp_directory_path() / ("hoistling-content-" + std::to_string(::getpid()))).string();
  fs::remove_all(root_);
  fs::create_directories(fs::path(root_) / "resources");
  for (const auto& entry : fs::directory_iterator(content)) {
    if (entry.path().filename() == "resources") continue;
    fs::create_directory_symlink(entry.path(), fs::path(root_) / entry.path().filename());
  }
  for (const fs::path& dir : {content / "resources", fixtures}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      fs::create_symlink(entry.path(), fs::path(root_) / "resources" / entry.path().filename());
  }
  Paths::SetContentPath(root_);
}

FixtureContent::~FixtureContent() {
  Paths::SetContentPath("");
  Assets::Clear();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

PersistentRig::PersistentRig(test::GameTestWorld& world,
                             const std::vector<std::string>& levelScenes) {
  GameObject& logic = world.Create("StaticGameLogic");
  logic.AddComponent<StaticLoader>();
  loader = &logic.AddComponent<LevelLoader>();
  for (const std::string& scene : levelScenes)
    loader->episode1_levels.push_back({scene, world.RegisterFixtureScene("levels/" + scene), true});
  GameObject& cam = world.Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  camera = &cam.AddComponent<Camera>();
  brain = &cam.AddComponent<CameraBrain>();
  world.RunFrames(1);
}

Scene* LoadedScene(const std::string& name) {
  return SceneManager::Get().GetSceneByName(name);
}

}  // namespace velbrook::hoistling
