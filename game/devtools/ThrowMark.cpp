/*
 * Compares the watched bodies with this object's x every frame and logs each one once, when it is
 * past the line and slow enough. Quitting logs the final positions whether or not a body was
 * reported.
 */
#include "game/devtools/ThrowMark.h"

#include "engine/core/files/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Rigidbody2D.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void ThrowMark::Describe(TypeDescriber<ThrowMark>& d) {
  d.Base<Behaviour>()
      .Field("watched", &ThrowMark::watched)
      .Field("restSpeed", &ThrowMark::restSpeed);
}

void ThrowMark::OnStart() {
  // Sized once here, so watched must not grow later: OnUpdate indexes both with i.
  reported_.assign(watched.size(), false);
}

void ThrowMark::OnUpdate() {
  float mark = transform().position().x;
  for (size_t i = 0; i < watched.size(); ++i) {
    Rigidbody2D* body = watched[i].get();
    if (!body || reported_[i]) continue;
    // With the mark at 4 and restSpeed 0.05, a body at 4.2 moving at 0.03 is logged.
    if (body->position().x <= mark || glm::length(body->velocity()) >= restSpeed) continue;
    reported_[i] = true;
    Log::Infof("{} came to rest beyond the mark at x {:.2f}", body->gameObject().name(),
               body->position().x);
  }
}

void ThrowMark::OnApplicationQuit() {
  float mark = transform().position().x;
  for (const Ref<Rigidbody2D>& body : watched) {
    if (!body) continue;
    Log::Infof("{} ends at x {:.2f}, the mark is at x {:.2f}", body->gameObject().name(),
               body->position().x, mark);
  }
}

}  // namespace velbrook::hoistling
