#pragma once

#include <limits>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// A breakable worn down by hits: each hit costs its relative speed in health, and the sprite
// takes the colour of `breakColor` at the health left.
class BreakableHealth : public engine::Behaviour {
 public:
  int health = 100;
  bool breakOnAllCollisions = false;
  engine::Gradient breakColor;
  engine::Ref<engine::ParticleSystem> breakEffect;
  engine::Ref<engine::GameObject> gfx;
  std::shared_ptr<SFXSoundList> hit_SFX;
  std::shared_ptr<SFXSoundList> break_SFX;
  engine::Event<> OnBreak;
  int currentHealth = 0;
  float lastHitTime = -std::numeric_limits<float>::infinity();
  bool broken = false;

  void OnStart() override;
  void OnContactEnter(const engine::Contact2D& collision) override;
  void Break(int damage);

  static void Describe(engine::TypeDescriber<BreakableHealth>& d);

 private:
  void Wobble();
  void BreakForGood();

  engine::Ref<engine::Rigidbody2D> _rig2d;
  engine::Ref<engine::Collider2D> _col;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Transform> gfxTrans;
  engine::Vector3 gfxStartScale{1, 1, 1};
};

}  // namespace velbrook::hoistling
