/*
 * Hangs a child object under the bound object's marker for the length of a clip and puts it back
 * afterwards. The first ProcessFrame that finds a marker saves the child's parent and placement,
 * then reparents it; OnBehaviourPause restores them. clipPlayed links the two, so a pause without
 * a takeover changes nothing.
 */
#include "game/cutscenes/TransformerTrack.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/Playable.h"
#include "engine/sequencer/PlayableGraph.h"
#include "engine/sequencer/TrackRegistry.h"
#include "game/cutscenes/TransformerParent.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TransformerBehaviour::Describe(TypeDescriber<TransformerBehaviour>& d) {
  d.Field("childTransform", &TransformerBehaviour::childTransform)
      .Field("worldPositionStays", &TransformerBehaviour::worldPositionStays);
}

void TransformerBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object* playerData) {
  if (clipPlayed) return;
  GameObject* bound = BindingAs<GameObject>(playerData);
  TransformerParent* marker =
      bound ? bound->GetComponentInChildren<TransformerParent>(true) : nullptr;
  if (!marker) {
    Log::Error("Bound object needs a TransformerParent component on target transform");
    return;
  }
  // Set even when the child does not resolve, so the lookup is not repeated; without a marker it
  // stays false and the next frame tries again.
  clipPlayed = true;
  Transform* child = childTransform.Resolve(playable.graph());
  child_ = child;
  if (!child) return;
  oldParent_ = child->parent();
  oldPosition_ = child->position();
  oldRotation_ = child->rotation();
  oldScale_ = child->localScale();
  child->SetParent(&marker->transform(), worldPositionStays);
}

void TransformerBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
  if (!clipPlayed) return;
  clipPlayed = false;
  Transform* child = child_.get();
  if (!child) return;
  child->SetParent(oldParent_.get());
  // The saved scale is local, so it fits only once the old parent is back.
  child->SetLocalScale(oldScale_);
  child->SetPosition(oldPosition_);
  child->SetRotation(oldRotation_);
}

}  // namespace velbrook::hoistling
