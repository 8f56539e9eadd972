#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::engine {
class Rigidbody2D;
}

namespace velbrook::hoistling {

// An area a load must never stay in: one tagged `triggerTag` that enters it, or lies in it once
// the hook lets go of it, is put back at `resetPoint`, upright and at rest. A load on the hook
// is left alone, so the rope never tears at a body that jumped away.
class ResetTrigger : public engine::Behaviour {
 public:
  std::string triggerTag;
  engine::Ref<engine::Transform> resetPoint;
  // Raised after every reset, so the scene shows and sounds where the load came back.
  engine::Event<> onReset;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  static void Describe(engine::TypeDescriber<ResetTrigger>& d);

 private:
  void ResetLoad(engine::Collider2D& other);
  static bool OnHook(engine::Rigidbody2D& body);
};

}  // namespace velbrook::hoistling
