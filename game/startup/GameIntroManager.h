#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
  // Shown when there is no main menu to hand over to.
  engine::Ref<engine::GameObject> titleCard;
  bool isLoading = false;

  void ShowMenu();
  // Opens the intro's scene again, straight on its title card (the end of an episode).
  static void OpenOnTitleCard();

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<GameIntroManager>& d);

 private:
  void OnVideoPrepared();
  void HandOver();
  void ShowTitleCard();
  int preparedToken_ = 0;
  int endToken_ = 0;
};

}  // namespace velbrook::hoistling
