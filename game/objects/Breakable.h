#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// A wall or crate that cracks and bursts when hit hard enough; by default only the wrecking ball
// counts. Hits `breakSteps` - 1 crack it (one crack image per step), the last one breaks it for
// good and it goes 2 s later. Slower hits from `minForce` on only make it wobble.
class Breakable : public engine::Behaviour {
 public:
  float reqForce = 1;
  int breakSteps = 1;
  bool breakOnAllCollisions = false;
  engine::Ref<engine::ParticleSystem> hitEffect;
  engine::Ref<engine::ParticleSystem> breakEffect;
  engine::Ref<engine::GameObject> gfx;
  std::vector<engine::Ref<engine::GameObject>> cracksImages;
  std::shared_ptr<SFXSoundList> hitSmall_SFX;
  std::shared_ptr<SFXSoundList> hit_SFX;
  std::shared_ptr<SFXSoundList> break_SFX;
  bool onHitOnlyOnce = false;
  engine::Event<> OnHit;
  engine::Event<> OnBreak;
  float lastHitTime = -std::numeric_limits<float>::infinity();
  bool broken = false;
  int currentBreakStep = 0;
  bool onHitInvoked = false;
  float minForce = 1;

  void OnStart() override { Setup(); }
  void OnContactEnter(const engine::Contact2D& collision) override { HandleHit(collision); }

  virtual void Setup();
  virtual void SmallHit();
  virtual void Break(const engine::Contact2D& collision);

  static void Describe(engine::TypeDescriber<Breakable>& d);

 protected:
  // The hit rule: which contacts count, and how hard they were.
  void HandleHit(const engine::Contact2D& collision);
  bool Counts(const engine::Contact2D& collision) const;
  // The step count went up; true once it reached `breakSteps`.
  bool NextStepBreaks();
  void ShowCrack();
  void InvokeOnHit();
  void HideCracks();
  // Silences the body and collider and destroys the object 2 s later.
  void Retire();
  static engine::Vector3 HitPoint(const engine::Contact2D& collision,
                                  const engine::Transform& fallback);

  engine::Ref<engine::Rigidbody2D> _rig2d;
  engine::Ref<engine::Collider2D> _col;
  engine::Ref<engine::Transform> gfxTrans;
  engine::Vector3 gfxStartScale{1, 1, 1};
  engine::Quaternion gfxStartRotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> effectTrans;

 private:
  void HitReaction(engine::Vector3 point);
  void BreakForGood();
};

}  // namespace velbrook::hoistling
