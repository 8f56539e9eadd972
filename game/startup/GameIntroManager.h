#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
class VideoPlayer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Plays the intro video, then hands over to the main menu (at the video's end, or on skip).
class GameIntroManager : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> introVideoPlayer;
  engine::Ref<engine::Button> skipButton;
  engine::Ref<engine::Transform> startZoomTarget;
  engine::Ref<engine::Transform> endZoomTarget;
  bool isLoading = false;

  void ShowMenu();

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<GameIntroManager>& d);

 private:
  void OnVideoPrepared();
  void HandOver();
  int preparedToken_ = 0;
  int endToken_ = 0;
};

}  // namespace velbrook::hoistling
