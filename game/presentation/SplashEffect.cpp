/*
 * OnStart fixes the splash height from the collider's top edge, and OnTriggerEnter filters
 * arrivals by tag and interval before it spawns a copy of the effect.
 */
#include "game/presentation/SplashEffect.h"

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SplashEffect::Describe(TypeDescriber<SplashEffect>& d) {
  d.Base<Behaviour>()
      .Field("effect", &SplashEffect::effect)
      .Field("targetTag", &SplashEffect::targetTag)
      .Field("spawnAtYOffset", &SplashEffect::spawnAtYOffset)
      .Field("triggerInteval", &SplashEffect::triggerInteval)
      .Field("col2D", &SplashEffect::col2D);
}

void SplashEffect::OnStart() {
  if (!col2D) col2D = gameObject().GetComponent<Collider2D>();
  if (!col2D) {
    Log::Warning(gameObject().name() + ": SplashEffect has no collider, so it splashes nothing");
    return;
  }
  // Taken once, so the height does not follow a collider that moves later. A top at 2 with an
  // offset of 0.5 gives 2.5.
  spawnY_ = col2D->bounds().yMax() + spawnAtYOffset;
}

void SplashEffect::OnTriggerEnter(Collider2D& other) {
  if (!effect || !col2D || !other.gameObject().CompareTag(targetTag)) return;
  float now = Time::time();
  // `triggered_` lets the first splash through: with an interval of 5, an entry at second 3 would
  // otherwise be refused.
  if (triggered_ && now < lastTriggerTime_ + triggerInteval) return;
  triggered_ = true;
  lastTriggerTime_ = now;
  Vector3 at = other.transform().position();
  GameObject& splash = Instantiate(*effect, {at.x, spawnY_, at.z}, Quaternion(1, 0, 0, 0));
  splash.SetActive(true);
}

}  // namespace velbrook::hoistling
