/*
 * Moves the soldering iron by tweens between being shown, gliding to a spot and dropping out of
 * view. SolderActivation has to come first, because PlaceSolder ignores requests until IsActivated
 * is set.
 */
#include "game/workshop/Solder.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kHideDrop = 15;
constexpr float kHideTime = 0.8f;
}  // namespace

void Solder::Describe(TypeDescriber<Solder>& d) {
  d.Base<Behaviour>()
      .Field("IsActivated", &Solder::IsActivated)
      .Field("moveTime", &Solder::moveTime)
      .Method("SolderActivation", &Solder::SolderActivation)
      .Method("HideSolder", &Solder::HideSolder);
}

void Solder::PlaceSolder(Vector3 position) {
  if (!IsActivated) return;
  gameObject().SetActive(true);
  // Stops tweens still running on this transform, so an earlier glide or drop does not compete
  // with the new move.
  DOKill(transform());
  DOMove(transform(), position, moveTime).SetEase(Ease::OutSine);
}

void Solder::SolderActivation() {
  gameObject().SetActive(true);
  IsActivated = true;
}

void Solder::HideSolder() {
  GameObject* self = &gameObject();
  // Drops the iron by kHideDrop, say from y 2 to y -13, and deactivates it only on arrival so the
  // movement stays visible.
  DOMove(transform(), transform().position() - Vector3(0, kHideDrop, 0), kHideTime)
      .SetEase(Ease::InSine)
      .OnComplete([self] { self->SetActive(false); });
}

}  // namespace velbrook::hoistling
