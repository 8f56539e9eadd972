#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::hoistling {

class FlippableLevelObject;

// An object that survives the level change after `keepAliveAfterLevel` and is set up in the
// level `destroyAfterLevel`: placed, scaled and parented to a named object there.
class KeepObjectAlive : public engine::Behaviour {
 public:
  std::string keepAliveAfterLevel = "E02_200_SetupPhone";
  std::string destroyAfterLevel = "E02_210_CUT_Outro";
  engine::Ref<FlippableLevelObject> flippableLevelObject;
  std::string parentNameInNextLevel = "Intercom_Box";
  engine::Vector3 positionInNextLevel{0, 0, 0};
  engine::Vector3 scaleInNextLevel{0, 0, 0};

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<KeepObjectAlive>& d);

 private:
  void LevelLoadCompleted();
  int token_ = 0;
};

}  // namespace velbrook::hoistling
