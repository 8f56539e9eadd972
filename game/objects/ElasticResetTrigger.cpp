/*
 * Calls Place on its elastic when a collider with the wanted tag is inside while ready is set. A
 * hit clears ready, so another needs MakeReady and its delay first.
 */
#include "game/objects/ElasticResetTrigger.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/objects/ElasticPull.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ElasticResetTrigger::Describe(TypeDescriber<ElasticResetTrigger>& d) {
  d.Base<Behaviour>()
      .Field("triggerTag", &ElasticResetTrigger::triggerTag)
      .Field("elasticPull", &ElasticResetTrigger::elasticPull)
      .Field("ready", &ElasticResetTrigger::ready)
      .Method("MakeReady", &ElasticResetTrigger::MakeReady)
      .Method("SetNotReady", &ElasticResetTrigger::SetNotReady);
}

void ElasticResetTrigger::MakeReady(float delay) {
  StopRoutine(wait_);
  wait_ = StartRoutine(ReadyAfter(delay));
}

void ElasticResetTrigger::SetNotReady() {
  // A delay still running would otherwise set ready again later.
  StopRoutine(wait_);
  ready = false;
}

Routine ElasticResetTrigger::ReadyAfter(float delay) {
  co_await wait::Seconds(delay);
  ready = true;
}

void ElasticResetTrigger::OnTriggerEnter(Collider2D& other) {
  Check(other);
}

void ElasticResetTrigger::OnTriggerStay(Collider2D& other) {
  // Checked on stay too, so a character already inside when the delay ends is still caught.
  Check(other);
}

void ElasticResetTrigger::Check(Collider2D& other) {
  if (!ready || !elasticPull || !other.gameObject().CompareTag(triggerTag)) return;
  // Cleared before Place, so the stay calls that follow don't restart the placing.
  ready = false;
  elasticPull->Place();
}

}  // namespace velbrook::hoistling
