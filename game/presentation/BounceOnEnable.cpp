#include "game/presentation/BounceOnEnable.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void BounceOnEnable::Describe(TypeDescriber<BounceOnEnable>& d) {
  d.Base<Behaviour>();
}

// Taken when created, before the first activation swells it, so the first pop-in reaches the
// authored scale too.
void BounceOnEnable::OnCreate() {
  startScale = transform().localScale();
}

void BounceOnEnable::OnEnable() {
  DOKill(transform());
  transform().SetLocalScale({0, 0, 0});
  DOScale(transform(), startScale, kSeconds).SetEase(Ease::OutElastic);
}

void BounceOnEnable::OnDisable() {
  DOKill(transform());
  transform().SetLocalScale({0, 0, 0});
}

}  // namespace velbrook::hoistling
