/*
 * Turns the first touch by an accepted character into a saved pickup. OnTriggerEnter filters the
 * contact through IsPicker and leaves the rest to Pick, which can also be called directly;
 * `picked_` makes it happen once per instance.
 */
#include "game/objects/MarshmallowPickup.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void MarshmallowPickup::Describe(TypeDescriber<MarshmallowPickup>& d) {
  d.Base<Behaviour>()
      .Field("marshmallowName", &MarshmallowPickup::marshmallowName)
      .Field("pickerTags", &MarshmallowPickup::pickerTags)
      .Field("pickSound", &MarshmallowPickup::pickSound)
      .Field("onPicked", &MarshmallowPickup::onPicked)
      .Method("Pick", &MarshmallowPickup::Pick);
}

// A character's trigger children (the hook's grip, her collar) belong to her through the body.
bool MarshmallowPickup::IsPicker(Collider2D& other) const {
  Rigidbody2D* body = other.attachedRigidbody();
  const GameObject& owner = body ? body->gameObject() : other.gameObject();
  // One matching tag is enough; with no tags listed, touching never picks it.
  return std::any_of(pickerTags.begin(), pickerTags.end(),
                     [&](const std::string& tag) { return owner.CompareTag(tag); });
}

void MarshmallowPickup::OnTriggerEnter(Collider2D& other) {
  if (!picked_ && IsPicker(other)) Pick();
}

void MarshmallowPickup::Pick() {
  if (picked_) return;
  // Set before the listeners run, so a listener that calls Pick again returns at once.
  picked_ = true;
  Log::Info("Marshmallow picked: " + marshmallowName);
  GameProgressManager::SaveMarshmallow(MarshmallowObject{0, 0, marshmallowName});
  if (pickSound) pickSound->Play();
  onPicked.Invoke();
  // Comes last, after the save, the sound and the listeners.
  gameObject().SetActive(false);
}

}  // namespace velbrook::hoistling
