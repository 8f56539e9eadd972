#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Animator;
class Camera;
class CameraBrain;
class DollyCart;
class Scene;
class VirtualCamera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class SFXSoundList;
class SimpleLevelLoader;
class IRigFollower;

// Carries the mouse through the mousehole into the next level when the closing cutscene asks:
// the next level loads beside this one, the camera blends into the hole and rides along inside
// it, the mouse jumps in, and at the end of the ride this level is unloaded with the camera
// placed at the next level's start, over its sky colour. The next level is the one this
// level's data asset names.
class LevelTransitionManager : public Behaviour {
 public:
  static constexpr float kBaseJumpHeight = 2;
  static constexpr int kInsideHolePriority = 10000;
  static constexpr float kInsideCartSpeed = 0.8f;
  static constexpr float kArrivedCartPosition = 0.95f;

  float extraJumpHeight = 0;
  Ref<GameObject> mouseObject;
  Ref<VirtualCamera> Cam_InsideMousehole;
  Ref<Transform> MouseJumpEnd;
  bool startMouseJumpAutomatic = true;
  bool playMouseJumpSound = false;
  bool controlledByTimeline = false;
  std::shared_ptr<SFXSoundList> mouseHoleSound;
  std::shared_ptr<SFXSoundList> mouseJumpSound;
  Ref<VirtualCamera> lastcamBeforeHoleCams;
  bool mouseJumpStarted = false;

  // On the last level of the loader's list this ends the episode instead.
  void StartLevelTransition();
  void StartMouseJump();
  void UnloadCurrentLevel();

  // The next level's start position; its sky colour is kept for the arrival.
  Vector3 FetchNextLevelCamPosition();
  Vector3 nextCamPosition() const { return nextCamPosition_; }
  Color nextSkyColor() const { return nextSkyColor_; }
  bool transitionStarted() const { return transitionStarted_; }

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(TypeDescriber<LevelTransitionManager>& d);

  // Raised once the mousehole has closed at the end of the last level; the main menu takes
  // the player back from there.
  static inline Event<> episodeEnded;

 private:
  GameObject* Mouse() const;
  bool IsLastLevel() const;
  void EndEpisode();
  void FollowBlendIntoHole();
  void Arrive();
  void PlaceCameraOnceUnloaded();
  static void PlaceCamera(Camera* cam, Vector3 position, Color sky);

  Ref<Transform> mouseTransform_;
  Ref<Animator> mouseAnimation_;
  Ref<Transform> mouseRig_;
  Ref<IRigFollower> rigUpright_;
  Vector3 nextCamPosition_{0, 0, 0};
  Color nextSkyColor_{0, 0, 0, 1};
  Vector3 jumpEndPosition_{0, 0, 0};
  Ref<SimpleLevelLoader> simpleLevelLoader_;
  Ref<Camera> mainCam_;
  Ref<CameraBrain> brain_;
  Ref<DollyCart> dollyCart_;
  Scene* ownScene_ = nullptr;
  bool transitionStarted_ = false;
  bool arrived_ = false;
  bool episodeEnding_ = false;
};

}  // namespace velbrook::hoistling
