#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "game/crane/ICraneHeavyLoad.h"
#include "game/crane/IWreckingBallPhysics.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::engine {
class AudioSource;
class HingeJoint2D;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

enum class BoxType {
  Container = 0,
  Wood = 1,
  Stone = 2,
  RainGutter = 3,
  NonAdjustable = 4,
  WreckingBall = 5
};
VELBROOK_ENUM(BoxType, Container, Wood, Stone, RainGutter, NonAdjustable, WreckingBall)

// A crate (or a wrecking ball): hangs from the hook by its hinge joint, and cycles its weights
// base → lifted (grab) → throw (release) → base (first frame on the ground while the mass
// still differs). Knocks when it lands and scrapes while it slides.
class CraneMovableCrate : public CraneMovableObject,
                          public ICraneHeavyLoad,
                          public IWreckingBallPhysics {
 public:
  engine::Ref<engine::HingeJoint2D> joint;
  engine::Ref<engine::SpriteRenderer> activeSprite;
  engine::Ref<engine::SpriteRenderer> liftingEyeSprite;
  std::shared_ptr<SFXSoundList> collisionSound;
  std::shared_ptr<SFXSoundList> sfx_Crane_ThrowContainer;
  std::shared_ptr<SFXSoundList> sfx_Crane_PlaceContainer;
  bool slideSoundEnabled = false;
  engine::Ref<engine::AudioSource> slideSource;
  float slideMinVel = 0.5f;
  float slideMinVelSquared = 0;
  float slideMaxVolume = 0;
  float collisionSoundDuration = 0;
  bool playFadeStarted = false;
  float lastCollisionTime = 0;
  // Kept for scene data; the crate's cycle does not read these.
  engine::Vector3 wantedPosition{0, 0, 0};
  engine::Ref<CraneRopeTool> craneToolet;
  engine::Vector3 oldTouchPos{0, 0, 0};
  float maxRegulate = 4;
  float minRegulate = 0;
  // Base weights, read from the body on the first frame.
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.5f;
  float gravityScale = 1;
  float liftedMass = 6;
  float liftedLinearDrag = 0.5f;
  float liftedAngularDrag = 0.05f;
  float liftedGravityScale = 4;
  float throwMass = 4;
  float throwLinearDrag = 0.5f;
  float throwAngularDrag = 0.5f;
  float throwGravityScale = 1.3f;
  bool weightsInitialized = false;
  bool onGround = false;
  bool isDoor = false;
  bool firstGrap = true;
  BoxType boxType = BoxType::Container;
  bool adjustWeights = false;

  bool Grapped() const { return grapped; }
  void SetTool(CraneRopeTool& craneTool);

  void LockInPlace(engine::Vector3 position, float zRotOffset) override;
  void OnGrabbed(CraneRopeTool& craneTool) override;
  void OnReleased(CraneRopeTool& craneTool) override;
  // Greys the crate out for good: it stays where a goal put it.
  virtual void MakeUnInteractable();
  // Places the crate on the body it hangs from.
  virtual void OrientGraphics();

  void SetPlayWreckingballPhysics() override;
  void SetLockedWreckingballPhysics() override;

  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(const engine::Contact2D& contact) override;
  void OnContactStay(const engine::Contact2D& contact) override;
  void OnContactExit(const engine::Contact2D& contact) override;

  static void Describe(engine::TypeDescriber<CraneMovableCrate>& d);

 protected:
  void SetupWeights();
  void AdjustLiftWeight();
  void ApplyWeights(float m, float drag, float angular, float gravity);
  void JoinTool(CraneRopeTool& craneTool);
  void PlaySound(const std::shared_ptr<SFXSoundList>& list, float volume = 1, float pitch = 1);

  bool grapped = false;

 private:
  void ReleaseWeights();
  void StartSlideSound();
  void StopSlideSound();
  engine::Tween FadeSlideVolume(float target);
  void SetWreckingBallMass(float m);

  engine::Tween slideFade_;
  bool slideStopping_ = false;
};

}  // namespace velbrook::hoistling
