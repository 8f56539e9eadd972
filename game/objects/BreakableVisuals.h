#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace velbrook::engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The reactions the breakable kinds share: their visual springs back to how it started before
// it shakes or punches, so hits in quick succession never leave it bent.
class BreakableVisuals {
 public:
  static void PlayWithChildren(engine::ParticleSystem* effect);
  static void PlaySound(const std::shared_ptr<SFXSoundList>& list);
  static void Restore(engine::Transform& visual, engine::Vector3 scale,
                      engine::Quaternion rotation);
  static void Shake(engine::Transform& visual);
  static void Punch(engine::Transform& visual, engine::Vector3 startScale, float duration);
  // Takes the object out of its hierarchy where it is, at 0.7 of its size.
  static void Loosen(engine::Transform& piece);
};

}  // namespace velbrook::hoistling
