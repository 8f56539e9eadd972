#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

enum class Character { MOUSE = 1, CRANE = 2, VEVORODIV = 3 };
VELBROOK_ENUM(Character, MOUSE, CRANE, VEVORODIV)

// Registers a level character (a mouse, the crane, the second character) with its scene, so
// hints and cutscenes can find it.
class CharacterInfo : public engine::Behaviour {
 public:
  Character character = Character::MOUSE;
  engine::Ref<engine::GameObject> animationObject;
  engine::Vector3 startScale{1, 1, 1};
  engine::Quaternion startRotation{1, 0, 0, 0};

  engine::Transform& Trans() { return transform(); }
  void RegisterCharacter();
  void UnregisterCharacter();
  // Back to its starting look, off screen to the left, locked.
  void ResetCharacter();

  void OnCreate() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<CharacterInfo>& d);

 private:
  engine::Scene* registeredScene_ = nullptr;
};

}  // namespace velbrook::hoistling
