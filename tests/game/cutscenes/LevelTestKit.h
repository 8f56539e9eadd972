#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Registrar.h"
#include "tests/support/ControlStateProbe.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::engine {
class Camera;
class CameraBrain;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelLoader;

// The game's content with the fixture levels' data assets added to its resources, for as long
// as it lives.
class FixtureContent {
 public:
  FixtureContent();
  ~FixtureContent();
  FixtureContent(const FixtureContent&) = delete;
  FixtureContent& operator=(const FixtureContent&) = delete;

 private:
  std::string root_;
};

// What the persistent scenes hold for a level to run: the scene loader, the level loader with
// the fixture levels as episode 1, and the main camera with its brain.
struct PersistentRig {
  LevelLoader* loader = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;

  PersistentRig(test::GameTestWorld& world, const std::vector<std::string>& levelScenes);
};

// The loaded copy of a scene, or null.
engine::Scene* LoadedScene(const std::string& name);

// The fixture kinds, findable by name in fixture scenes.
void RegisterLevelProbes(engine::Registrar& r);

}  // namespace velbrook::hoistling
