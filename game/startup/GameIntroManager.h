#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Button;
class VideoPlayer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Plays the intro video, then hands over to the main menu (at the video's end, or on skip).
class GameIntroManager : public Behaviour {
 public:
  Ref<VideoPlayer> introVideoPlayer;
  Ref<Button> skipButton;
  Ref<Transform> startZoomTarget;
  Ref<Transform> endZoomTarget;
  // Shown when there is no main menu to hand over to.
  Ref<GameObject> titleCard;
  bool isLoading = false;

  void ShowMenu();
  // Opens the intro's scene again, straight on its title card (the end of an episode).
  static void OpenOnTitleCard();

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(TypeDescriber<GameIntroManager>& d);

 private:
  void OnVideoPrepared();
  void HandOver();
  int preparedToken_ = 0;
  int endToken_ = 0;
};

}  // namespace velbrook::hoistling
