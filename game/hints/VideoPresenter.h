#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Canvas;
class VideoPlayer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class HintPresenter;
class LocalizedSoundBase;
class PlatformVideo;

// Shows a video hint on its own screen layer and speaks its track alongside; at the end a
// looping video speaks again, any other closes the hint.
class VideoPresenter : public engine::Behaviour {
 public:
  engine::Ref<engine::VideoPlayer> Player;
  engine::Ref<engine::Canvas> VideoCanvas;
  engine::Ref<HintPresenter> hintPresenter;

  bool IsShowing() const;
  void PlayVideo(PlatformVideo* video);
  void StopVideo();

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<VideoPresenter>& d);

 private:
  void Speak();
  void OnEnd();

  // Both references were there on the first frame.
  bool ready_ = false;
  std::shared_ptr<LocalizedSoundBase> speak_;
  int preparedToken_ = 0;
  int endToken_ = 0;
};

}  // namespace velbrook::hoistling
