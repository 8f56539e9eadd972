#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

using namespace velbrook::engine;

// An area a load must never stay in: one tagged `triggerTag` that enters it, or lies in it once
// the hook lets go of it, is put back at `resetPoint`, upright and at rest. A load on the hook
// is left alone, so the rope never tears at a body that jumped away.
class ResetTrigger : public Behaviour {
 public:
  std::string triggerTag;
  Ref<Transform> resetPoint;
  // Raised after every reset, so the scene shows and sounds where the load came back.
  Event<> onReset;

  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;
  static void Describe(TypeDescriber<ResetTrigger>& d);

 private:
  void ResetLoad(Collider2D& other);
  static bool OnHook(Rigidbody2D& body);
};

}  // namespace velbrook::hoistling
