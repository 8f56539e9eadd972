/*
 * Locks an available crate where it lies, turned to `lockAngle`, then plays the timeline and a
 * click and hides the contact visualizer. `isCovered` keeps the stay callback from doing this
 * again until MakeReady() clears it.
 */
#include "game/objects/TrackChooser.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/audio/AudioManager.h"
#include "game/objects/CraneMovableObject.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TrackChooser::Describe(TypeDescriber<TrackChooser>& d) {
  d.Base<ProgressTrigger>()
      .Field("isCovered", &TrackChooser::isCovered)
      .Field("timeline", &TrackChooser::timeline)
      .Field("lockAngle", &TrackChooser::lockAngle)
      .Field("contactVisualizer", &TrackChooser::contactVisualizer)
      .Method("MakeReady", &TrackChooser::MakeReady);
}

void TrackChooser::MakeReady() {
  isCovered = false;
  if (contactVisualizer) contactVisualizer->SetEnabled(true);
}

void TrackChooser::OnTriggerStay(Collider2D& other) {
  if (isCovered || !other.gameObject().CompareTag("PuzzleCrate")) return;
  Rigidbody2D* body = other.attachedRigidbody();
  auto* crate = body ? body->GetComponent<CraneMovableObject>() : nullptr;
  // A crate that is not available yet is simply passed over. Since this is the stay callback, it
  // is looked at again while it remains, and locked once it becomes available.
  if (!crate || !crate->IsAvailable()) return;
  isCovered = true;
  // Passes the crate's own current position, so only the angle is imposed on it.
  crate->LockInPlace(crate->Trans().position(), lockAngle);
  if (timeline) timeline->Play();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXUIClick();
  if (contactVisualizer) contactVisualizer->SetEnabled(false);
}

}  // namespace velbrook::hoistling
