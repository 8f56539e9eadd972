#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velbrook::engine {
class RectTransform;
class Scene;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// The first scene: waits for the localization, loads the main scene (which loads the static
// scenes), keeps the loading screen up for at least two seconds, then closes the mousehole onto
// `zoomPoint` and loads the intro.
class LoadingSceneBehavior : public Behaviour {
 public:
  Ref<RectTransform> zoomPoint;
  std::string _mainSceneName = "mainScene";
  std::string _prologueSceneName = "GameIntro";
  float startTime = 0;
  static constexpr float minWaitTime = 2;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(TypeDescriber<LoadingSceneBehavior>& d);

 private:
  Routine WaitForLocalization();
  void LoadMainScene();
  Routine AfterLoad(Scene* scene);
  int sceneLoadedToken_ = 0;
};

}  // namespace velbrook::hoistling
