#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Selectable;
}

namespace velbrook::hoistling {

class CraneController;

// The level's restart button: loads the level afresh, so a child who has tangled everything
// can start over. It answers only while the crane is in the player's hands, so a tap never cuts
// into the intro, the closing cutscene or a change of level; otherwise it shows as disabled.
class LevelRestartButton : public engine::Behaviour {
 public:
  engine::Ref<CraneController> crane;
  engine::Ref<engine::Selectable> button;

  void Restart();
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<LevelRestartButton>& d);

 private:
  bool CanRestart() const;
  void FreezeLevel();
  bool restarting_ = false;
};

}  // namespace velbrook::hoistling
