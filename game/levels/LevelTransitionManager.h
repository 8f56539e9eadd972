#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
class Camera;
class CameraBrain;
class DollyCart;
class Scene;
class VirtualCamera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;
class SimpleLevelLoader;
class IRigFollower;

// Carries the mouse through the mousehole into the next level when the closing cutscene asks:
// the next level loads beside this one, the camera blends into the hole and rides along inside
// it, the mouse jumps in, and at the end of the ride this level is unloaded with the camera
// placed at the next level's start, over its sky colour. The next level is the one this
// level's data asset names.
class LevelTransitionManager : public engine::Behaviour {
 public:
  static constexpr float kBaseJumpHeight = 2;
  static constexpr int kInsideHolePriority = 10000;
  static constexpr float kInsideCartSpeed = 0.8f;
  static constexpr float kArrivedCartPosition = 0.95f;

  float extraJumpHeight = 0;
  engine::Ref<engine::GameObject> mouseObject;
  engine::Ref<engine::VirtualCamera> Cam_InsideMousehole;
  engine::Ref<engine::Transform> MouseJumpEnd;
  bool startMouseJumpAutomatic = true;
  bool playMouseJumpSound = false;
  bool controlledByTimeline = false;
  std::shared_ptr<SFXSoundList> mouseHoleSound;
  std::shared_ptr<SFXSoundList> mouseJumpSound;
  engine::Ref<engine::VirtualCamera> lastcamBeforeHoleCams;
  bool mouseJumpStarted = false;

  // On the last level of the loader's list this ends the episode instead.
  void StartLevelTransition();
  void StartMouseJump();
  void UnloadCurrentLevel();

  // The next level's start position; its sky colour is kept for the arrival.
  engine::Vector3 FetchNextLevelCamPosition();
  engine::Vector3 nextCamPosition() const { return nextCamPosition_; }
  engine::Color nextSkyColor() const { return nextSkyColor_; }
  bool transitionStarted() const { return transitionStarted_; }

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<LevelTransitionManager>& d);

  // Raised once the mousehole has closed at the end of the last level; the main menu takes
  // the player back from there.
  // One per run, so two engines in a process keep their own listeners.
  static engine::Event<>& episodeEnded();

 private:
  engine::GameObject* Mouse() const;
  bool IsLastLevel() const;
  void EndEpisode();
  void FollowBlendIntoHole();
  void Arrive();
  void PlaceCameraOnceUnloaded();
  static void PlaceCamera(engine::Camera* cam, engine::Vector3 position, engine::Color sky);

  engine::Ref<engine::Transform> mouseTransform_;
  engine::Ref<engine::Animator> mouseAnimation_;
  engine::Ref<engine::Transform> mouseRig_;
  engine::Ref<IRigFollower> rigUpright_;
  engine::Vector3 nextCamPosition_{0, 0, 0};
  engine::Color nextSkyColor_{0, 0, 0, 1};
  engine::Vector3 jumpEndPosition_{0, 0, 0};
  engine::Ref<SimpleLevelLoader> simpleLevelLoader_;
  engine::Ref<engine::Camera> mainCam_;
  engine::Ref<engine::CameraBrain> brain_;
  engine::Ref<engine::DollyCart> dollyCart_;
  engine::Scene* ownScene_ = nullptr;
  bool transitionStarted_ = false;
  bool arrived_ = false;
  bool episodeEnding_ = false;
};

}  // namespace velbrook::hoistling
