#pragma once

#include <string>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class RectTransform;
class Scene;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// The first scene: waits for the localization, loads the main scene (which loads the static
// scenes), keeps the loading screen up for at least two seconds, then closes the mousehole onto
// `zoomPoint` and loads the intro.
class LoadingSceneBehavior : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> zoomPoint;
  std::string _mainSceneName = "mainScene";
  std::string _prologueSceneName = "GameIntro";
  float startTime = 0;
  static constexpr float minWaitTime = 2;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<LoadingSceneBehavior>& d);

 private:
  engine::Routine WaitForLocalization();
  void LoadMainScene();
  engine::Routine AfterLoad(engine::Scene* scene);
  int sceneLoadedToken_ = 0;
};

}  // namespace velbrook::hoistling
