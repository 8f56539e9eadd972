/*
 * Moves the loading bar each frame towards the share of expected scenes that are open, at a
 * limited speed, so that it glides instead of jumping.
 */
#include "game/core/LoadingScreenProgress.h"

#include <algorithm>

#include "engine/core/loop/Clock.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Image.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LoadingScreenProgress::Describe(TypeDescriber<LoadingScreenProgress>& d) {
  d.Base<Behaviour>()
      .Field("fill", &LoadingScreenProgress::fill)
      .Field("expectedScenes", &LoadingScreenProgress::expectedScenes)
      .Field("catchUpSpeed", &LoadingScreenProgress::catchUpSpeed);
}

void LoadingScreenProgress::OnUpdate() {
  if (!fill || expectedScenes <= 0) return;
  float target = std::min(1.0f, float(SceneManager::Get().sceneCount()) / float(expectedScenes));
  // With 2 of 5 scenes open the target is 0.4; from 0.3 at speed 2, a frame of 0.1 s would reach
  // 0.5, so the target caps it.
  shown_ = std::min(target, shown_ + catchUpSpeed * Time::deltaTime());
  fill->fillAmount = shown_;
}

}  // namespace velbrook::hoistling
