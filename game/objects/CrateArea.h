#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/progress/ProgressTrigger.h"

namespace velbrook::hoistling {

// A goal area: done once enough crates lay inside for `stayTime` seconds with none of them on
// the hook; the crates then stay where they are for good. The wait runs in the stay callbacks,
// so an empty area costs nothing per step.
class CrateArea : public ProgressTrigger {
 public:
  int moveableObjectsInsideToTrigger = 1;
  float stayTime = 0;
  std::string triggerTag = "PuzzleCrate";
  float timer = 0;
  std::vector<engine::Ref<engine::Collider2D>> moveableObjectsInsideTrigger;

  void OnStart() override { timer = stayTime; }
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<CrateArea>& d);

 private:
  bool Inside(const engine::Collider2D& other) const;
  bool AllAvailable() const;
  void Fire();

  float lastStepTime_ = -1;
};

}  // namespace velbrook::hoistling
