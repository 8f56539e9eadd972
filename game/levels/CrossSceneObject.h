#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Marks an object to be carried into the next level: at every level load, while this is
// active, the object is snapshotted by the CrossSceneObjectManager.
class CrossSceneObject : public engine::Behaviour {
 public:
  void RegisterWithManager();

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<CrossSceneObject>& d);

 private:
  int loadToken_ = 0;
};

}  // namespace velbrook::hoistling
