#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

// Receives in a level the object carried over from the last one (by name), or shows its
// alternative when nothing was carried.
class CrossSceneHolder : public engine::Behaviour {
 public:
  std::string objectName;
  engine::Ref<engine::GameObject> alternativeObject;
  engine::Ref<engine::Transform> hinge;
  engine::Ref<engine::GameObject> received;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<CrossSceneHolder>& d);
};

}  // namespace velbrook::hoistling
