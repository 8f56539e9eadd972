/*
 * Waits for a tagged character to come to rest in the trigger area, then takes it out of the
 * physics and walks it to the target. The trigger fires from the callback handed to the walk, not
 * on contact. A character without CharacterInfo still walks, with the mouse's clip names and no
 * animator.
 */
#include "game/objects/CharacterStandTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/CharacterInfo.h"
#include "game/objects/WalkToTarget.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Only VEVORODIV has its own clips; a crane or a null info gets the mouse's.
WalkSteps StepsFor(const CharacterInfo* info) {
  if (info && info->character == Character::VEVORODIV)
    return {"Tov_Anim_Vuraduzid_Skate_Stride", "Tov_Anim_Vuraduzid_Idle", false, 0.25f, 1 / 3.0f};
  return {"Mouse_Run_01", "mouse_tAnim_idle_1", false, 0.25f, 1 / 3.0f};
}

Animator* AnimatorOf(const CharacterInfo* info) {
  if (!info || !info->animationObject) return nullptr;
  return info->animationObject->GetComponent<Animator>();
}
}  // namespace

void CharacterStandTrigger::Describe(TypeDescriber<CharacterStandTrigger>& d) {
  d.Base<ProgressTrigger>()
      .Field("moveTarget", &CharacterStandTrigger::moveTarget)
      .Field("maxVelocity", &CharacterStandTrigger::maxVelocity)
      .Field("triggerTag", &CharacterStandTrigger::triggerTag)
      .Field("isActive", &CharacterStandTrigger::isActive);
}

void CharacterStandTrigger::OnTriggerStay(Collider2D& other) {
  if (!isActive || !moveTarget || !other.gameObject().CompareTag(triggerTag)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  // With the default maxVelocity of 0 a body must be fully at rest. A collider without a body
  // skips this test.
  if (body && glm::length(body->velocity()) > maxVelocity) return;
  // Cleared before the walk starts, so further stay events, from this or another character, cannot
  // start a second one.
  isActive = false;
  if (body) {
    body->SetSimulated(false);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  // The collider may sit on a child, so the object that owns the body is the one to move.
  GameObject& character = body ? body->gameObject() : other.gameObject();
  const CharacterInfo* info = character.GetComponentInParent<CharacterInfo>(true);
  WalkToTarget(character.transform(), AnimatorOf(info), moveTarget->position(), StepsFor(info),
               *this, [this] { Trigger(); });
}

}  // namespace velbrook::hoistling
