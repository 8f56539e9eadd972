#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// The jump of a collected item: out of the level towards the camera, a punch, then away to the
// target, while it is drawn in front of everything. The closing cutscene calls SetPosition and
// CollectableJump.
class CollectableCelebration : public engine::Behaviour {
 public:
  static constexpr const char* kExplosionName = "Screw_Explosion_Particle_System";
  static constexpr int kRaisedSortingOrder = 40;

  engine::Ref<engine::GameObject> collectable;
  bool controlCollectableObjectState = false;
  float extraJumpPower = 0;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> cameraTarget;
  engine::Ref<engine::GameObject> toolboxHolder;
  engine::Vector3 offsetFromMousePos{0, 0, 0};
  std::string meshOverrideShader = "Unlit/Color";
  std::string spriteOverrideShader = "Sprites/Default";
  engine::Ref<engine::ParticleSystem> floatingParticles;

  void SetPosition();
  void CollectableJump();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<CollectableCelebration>& d);

 private:
  void StandOut();
  void Hide();

  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers_;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers_;
  engine::Ref<engine::GameObject> explosion_;
  engine::Ref<engine::ParticleSystem> explosionParticles_;
};

}  // namespace velbrook::hoistling
