/*
 * Carries the player from the end of a level into the next one, through a camera ride inside the
 * mousehole. StartLevelTransition asks for the next level and raises the hole camera's priority;
 * OnUpdate then follows the camera blend and starts the mouse jump and the dolly cart at set
 * percentages. When the cart has gone far enough, Arrive places the main camera for the next level
 * and asks for this level to be unloaded. With controlledByTimeline set, OnUpdate does nothing and
 * UnloadCurrentLevel has to be called from outside. The last level of a list ends the episode
 * instead.
 */
#include "game/levels/LevelTransitionManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SFXSoundList.h"
#include "game/core/TransitionController.h"
#include "game/levels/IRigFollower.h"
#include "game/levels/LevelDataLookup.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/SimpleLevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kJumpSeconds = 1.2f;
constexpr float kRigShrinkSeconds = 1.4f;
constexpr float kRigScale = 0.4f;
constexpr float kRigTurnSeconds = 4.4f;
constexpr float kHoleSoundAt = 0.03f;
const Vector3 kRigTurn{5, 180, -80};
// Percent of the camera blend, not seconds: in a blend of 2 seconds the jump starts at 0.4 and the
// ride at 0.5.
constexpr float kJumpAtPercent = 20;
constexpr float kRideAtPercent = 25;

void PlaySound(const std::shared_ptr<SFXSoundList>& sound) {
  AudioManager* audio = AudioManager::Instance();
  if (audio && sound) audio->PlaySFX(sound.get(), 1, 1);
}
}  // namespace

void LevelTransitionManager::Describe(TypeDescriber<LevelTransitionManager>& d) {
  d.Base<Behaviour>()
      .Field("extraJumpHeight", &LevelTransitionManager::extraJumpHeight)
      .Field("mouseObject", &LevelTransitionManager::mouseObject)
      .Field("Cam_InsideMousehole", &LevelTransitionManager::Cam_InsideMousehole)
      .Field("MouseJumpEnd", &LevelTransitionManager::MouseJumpEnd)
      .Field("startMouseJumpAutomatic", &LevelTransitionManager::startMouseJumpAutomatic)
      .Field("playMouseJumpSound", &LevelTransitionManager::playMouseJumpSound)
      .Field("controlledByTimeline", &LevelTransitionManager::controlledByTimeline)
      .Field("mouseHoleSound", &LevelTransitionManager::mouseHoleSound)
      .Field("mouseJumpSound", &LevelTransitionManager::mouseJumpSound)
      .Method("StartLevelTransition", &LevelTransitionManager::StartLevelTransition)
      .Method("StartMouseJump", &LevelTransitionManager::StartMouseJump)
      .Method("UnloadCurrentLevel", &LevelTransitionManager::UnloadCurrentLevel);
}

// An assigned mouseObject wins; otherwise the mouse is looked up by scene, so ownScene_ has to be
// set before this is called.
GameObject* LevelTransitionManager::Mouse() const {
  if (mouseObject) return mouseObject.get();
  LevelLoader* loader = LevelLoader::Instance();
  return loader && ownScene_ ? loader->sceneCharacters.GetSceneMouseObject(*ownScene_) : nullptr;
}

void LevelTransitionManager::OnStart() {
  ownScene_ = gameObject().scene();
  if (GameObject* mouse = Mouse()) {
    mouseTransform_ = &mouse->transform();
    mouseAnimation_ = mouse->GetComponentInChildren<Animator>(true);
    for (Transform* child : mouse->transform().children()) {
      if (child->gameObject().name().find("mouse_rig") != std::string::npos) mouseRig_ = child;
    }
    if (Transform* rig = mouseRig_.get())
      rigUpright_ = rig->gameObject().GetComponent<IRigFollower>();
  }
  mainCam_ = Camera::main();
  if (Camera* cam = mainCam_.get()) {
    brain_ = cam->GetComponent<CameraBrain>();
    // Without the next level's data the sky stays as it is.
    nextSkyColor_ = cam->backgroundColor;
  }
  // Comes after the sky colour is preset, because this call overwrites it when the next level's
  // data is found.
  nextCamPosition_ = FetchNextLevelCamPosition();
  if (MouseJumpEnd) jumpEndPosition_ = MouseJumpEnd->position();
  simpleLevelLoader_ = GetComponent<SimpleLevelLoader>();
  if (VirtualCamera* inside = Cam_InsideMousehole.get()) dollyCart_ = inside->GetDollyCart();
}

// Also checks that the loader's current level is this scene, because LoadLevel moves the index on
// before the new scene is up. In a list of 8, only index 7 counts as last.
bool LevelTransitionManager::IsLastLevel() const {
  LevelLoader* loader = LevelLoader::Instance();
  const Level* current = loader ? loader->GetCurrentLevel() : nullptr;
  if (!current || !ownScene_ || current->scene != ownScene_->name()) return false;
  return loader->CurrentLevelIndex() == static_cast<int>(loader->levels.size()) - 1;
}

Vector3 LevelTransitionManager::FetchNextLevelCamPosition() {
  // Nothing follows the last level of a list, so there is no next camera to look for.
  if (IsLastLevel()) return mainCam_ ? mainCam_->transform().position() : Vector3(0, 0, 0);
  LevelDataLookup data = LevelDataLookup::ForScene(ownScene_ ? ownScene_->name() : "");
  if (!data.nextLevel) {
    Log::Error("LevelTransitionManager failed to find next camera!");
    return {0, 0, 0};
  }
  nextSkyColor_ = data.nextLevel->skyColor;
  return data.nextLevel->startCamPosition;
}

void LevelTransitionManager::StartLevelTransition() {
  if (!simpleLevelLoader_) simpleLevelLoader_ = GetComponent<SimpleLevelLoader>();
  if (GameObject* mouse = Mouse()) {
    if (auto* collider = mouse->GetComponent<Collider2D>()) collider->SetEnabled(false);
  }
  if (IsLastLevel()) {
    EndEpisode();
    return;
  }
  if (SimpleLevelLoader* loader = simpleLevelLoader_.get()) loader->LoadNextLevel();
  // Read before the priority goes up, while the hole camera has not yet been raised over the
  // others.
  lastcamBeforeHoleCams = brain_ ? brain_->ActiveVirtualCamera() : nullptr;
  transitionStarted_ = true;
  if (controlledByTimeline) return;
  if (VirtualCamera* inside = Cam_InsideMousehole.get()) inside->Priority = kInsideHolePriority;
}

namespace {
struct EpisodeEndedEvent {
  Event<> event;
};
}  // namespace

Event<>& LevelTransitionManager::episodeEnded() {
  // Held in the current engine's run state rather than in a static here, so each call goes to the
  // engine that is current at that moment.
  return Engine::Current().RunState<EpisodeEndedEvent>().event;
}

// The mousehole closes around the hole and the menu takes the player back.
void LevelTransitionManager::EndEpisode() {
  if (episodeEnding_) return;
  episodeEnding_ = true;
  LevelLoader* loader = LevelLoader::Instance();
  TransitionController* transition = loader ? loader->transitionController.get() : nullptr;
  // Captures nothing of this object, so it does not depend on the level still being there when the
  // fade ends.
  auto toMenu = [] { episodeEnded().Invoke(); };
  if (!transition) {
    toMenu();
    return;
  }
  transition->FadeOutOfScene(toMenu, transform().position(), mainCam_.get());
}

void LevelTransitionManager::OnUpdate() {
  if (controlledByTimeline) return;
  FollowBlendIntoHole();
  // The position test can hold on later frames too, so Arrive may repeat: the camera is placed
  // again each time, while arrived_ keeps the unload listener to one.
  if (dollyCart_ && dollyCart_->m_Position >= kArrivedCartPosition) Arrive();
}

void LevelTransitionManager::FollowBlendIntoHole() {
  CameraBrain* brain = brain_.get();
  VirtualCamera* inside = Cam_InsideMousehole.get();
  if (!transitionStarted_ || !inside) return;
  // Waits until the hole camera is the active one, as a blend between other cameras would give a
  // percentage that means nothing here.
  if (brain && brain->ActiveVirtualCamera() != inside) return;
  // A cut into the hole (no blend, one already over, or no brain to blend at all) counts as a
  // finished blend, so the ride still starts.
  const CameraBlend* blend = brain ? brain->ActiveBlend() : nullptr;
  // 0.5 seconds into a blend of 2 gives 25. The Duration test also keeps out a division by zero.
  const float p = blend && blend->Duration > 0 ? blend->TimeInBlend / blend->Duration * 100 : 100;
  if (p >= kJumpAtPercent && !mouseJumpStarted && startMouseJumpAutomatic) {
    StartMouseJump();
    mouseJumpStarted = true;
  }
  if (p >= kRideAtPercent && dollyCart_) dollyCart_->m_Speed = kInsideCartSpeed;
}

void LevelTransitionManager::Arrive() {
  PlaceCamera(mainCam_.get(), nextCamPosition_, nextSkyColor_);
  if (!arrived_) {
    arrived_ = true;
    PlaceCameraOnceUnloaded();
  }
  if (SimpleLevelLoader* loader = simpleLevelLoader_.get()) loader->UnloadCurrentLevel(ownScene_);
}

void LevelTransitionManager::PlaceCamera(Camera* cam, Vector3 position, Color sky) {
  if (!cam) return;
  cam->backgroundColor = sky;
  cam->transform().SetPosition(position);
}

// The camera brain poses the camera from the live virtual cameras every frame, and this level's
// camera inside the hole is live until the level is gone; so the placement is made once more
// when the scene has been unloaded, where it stays unless the next level has a camera of its own.
void LevelTransitionManager::PlaceCameraOnceUnloaded() {
  // The lambda needs the token that AddListener returns only after the lambda has been made, so
  // both share it through this pointer. Camera, position and sky are copied to locals, since the
  // fields go with the level; own is only compared, never followed.
  auto token = std::make_shared<int>(0);
  Ref<Camera> cam = mainCam_;
  const Vector3 position = nextCamPosition_;
  const Color sky = nextSkyColor_;
  const Scene* own = ownScene_;
  *token = SceneManager::Get().sceneUnloaded.AddListener([=](Scene* gone) {
    if (gone != own) return;
    SceneManager::Get().sceneUnloaded.RemoveListener(*token);
    PlaceCamera(cam.get(), position, sky);
  });
}

// The way to finish under a timeline: raises the priority that StartLevelTransition left alone,
// then arrives without waiting for the cart.
void LevelTransitionManager::UnloadCurrentLevel() {
  if (controlledByTimeline) {
    if (VirtualCamera* inside = Cam_InsideMousehole.get()) inside->Priority = kInsideHolePriority;
  }
  Arrive();
}

void LevelTransitionManager::StartMouseJump() {
  // Comes before the mouse check, so the sound plays even when there is no mouse to move.
  if (playMouseJumpSound) PlaySound(mouseJumpSound);
  Transform* mouse = mouseTransform_.get();
  if (!mouse) return;
  // The animator is switched off and tweens already running on the mouse are ended, so that they
  // do not work against the jump.
  if (Animator* animation = mouseAnimation_.get()) animation->SetEnabled(false);
  DOKill(*mouse);
  Ref<GameObject> mouseObjectRef = &mouse->gameObject();
  Sequence jump = Tweens::Sequence();
  jump.Insert(0,
              DOJump(*mouse, jumpEndPosition_, extraJumpHeight + kBaseJumpHeight, 1, kJumpSeconds)
                  .SetEase(Ease::Linear));
  // The rig's upright follower would set its rotation back every frame and cancel the turn
  // into the hole; the mouse is leaving the level, so it rests for the jump.
  Ref<IRigFollower> upright = rigUpright_;
  if (IRigFollower* u = upright.get()) u->SetFollowing(false);
  // All parts start at 0: the jump lasts 1.2 seconds, the shrinking 1.4 and the turn 4.4, so the
  // turn goes on after the landing.
  if (Transform* rig = mouseRig_.get()) {
    jump.Insert(0, DOScale(*rig, kRigScale, kRigShrinkSeconds));
    jump.Insert(0, DORotate(*rig, kRigTurn, kRigTurnSeconds));
  }
  // The callbacks hold their own copies and refs instead of reaching back into this object, which
  // may be unloaded with the level before they run.
  std::shared_ptr<SFXSoundList> holeSound = mouseHoleSound;
  jump.InsertCallback(kHoleSoundAt, [holeSound] { PlaySound(holeSound); });
  jump.SetTarget(mouse).OnComplete([mouseObjectRef, upright] {
    Log::Info("mouse deactivated");
    if (IRigFollower* u = upright.get()) u->SetFollowing(true);
    if (GameObject* m = mouseObjectRef.get()) m->SetActive(false);
  });
}

}  // namespace velbrook::hoistling
