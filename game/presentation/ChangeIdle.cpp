/*
 * Applies the idle settings to an animator, at start and whenever SetIndex or Apply is called.
 * Changing a field alone has no effect until Apply runs.
 */
#include "game/presentation/ChangeIdle.h"

#include "engine/anim/Animator.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ChangeIdle::Describe(TypeDescriber<ChangeIdle>& d) {
  d.Base<Behaviour>()
      .Field("animator", &ChangeIdle::animator)
      .Field("index", &ChangeIdle::index)
      .Field("playIdles", &ChangeIdle::playIdles)
      .Method("Apply", &ChangeIdle::Apply)
      .Method("SetIndex", &ChangeIdle::SetIndex);
}

void ChangeIdle::OnStart() {
  Apply();
}

void ChangeIdle::SetIndex(int idleIndex) {
  index = idleIndex;
  Apply();
}

void ChangeIdle::Apply() {
  if (!animator) return;
  if (!playIdles) {
    // The index is kept while the layer is off, so a later Apply with playIdles set uses it.
    animator->SetLayerWeight(kIdleLayer, 0);
    return;
  }
  animator->SetLayerWeight(kIdleLayer, 1);
  // Set before Play so that the number is in place when the state is entered.
  animator->SetInteger("IdleIndex", index);
  animator->Play("Idle Handler", kIdleLayer);
}

}  // namespace velbrook::hoistling
