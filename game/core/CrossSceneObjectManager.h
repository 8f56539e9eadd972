#pragma once

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "game/core/Singleton.h"

namespace velbrook::hoistling {

// Keeps inactive snapshot copies of objects that travel from one level to the next, at most
// one per name, in its own scene, which outlives the levels.
class CrossSceneObjectManager : public Singleton<CrossSceneObjectManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> storedObjects;

  // Snapshots the object of `crossObject`, without that marker switched on in the copy.
  void RegisterObject(engine::Behaviour& crossObject);
  // A new inactive copy of the stored one of that name, or null with a warning.
  engine::GameObject* GetObjectCopy(const std::string& objName, bool removeAfter);

  static void Describe(engine::TypeDescriber<CrossSceneObjectManager>& d);
};

}  // namespace velbrook::hoistling
