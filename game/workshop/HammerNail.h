/*
 * Declares a nail that keeps its own progress in step and completed. It reports to the manager
 * given by Init, and without one it can still be driven in but nobody is told.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Collider2D;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class DraggableHoverEffect;
class DraggableTrigger;
class HammerManager;
class SFXSoundList;

// A nail or screw under a joint ball, driven in one step per blow or turn.
class HammerNail : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> nailTrans;
  // Local positions for nailTrans, in the order of the blows; z is set to 0. Their number is the
  // number of blows needed.
  std::vector<engine::Vector2> positionSteps;
  engine::Ref<engine::Collider2D> chooseCollider;
  engine::Ref<DraggableHoverEffect> nailEffect;
  engine::Ref<engine::Transform> nailIdleTrans;
  engine::Ref<engine::Transform> clickArea;
  std::shared_ptr<SFXSoundList> choosenSound;
  engine::Ref<HammerManager> hammerManager;
  bool completed = false;
  // Index of the next entry in positionSteps; equal to its size once all are used.
  int step = 0;
  // Full scale of the marker, read from clickArea in OnStart; it stays 1 when there is no
  // clickArea.
  float clickTargetScale = 1;
  // Set by HammerInScrew only, so a nail driven by a hammer has no ball to attach.
  engine::Ref<DraggableTrigger> screwDragTrigger;

  void OnStart() override;
  void Init(HammerManager* manager);
  void HammerIn();
  void HammerInAuto();
  void HammerInScrew(DraggableTrigger* ball);
  void SetChoosable();
  void SetUnchoosable();
  void Choosen();

  static void Describe(engine::TypeDescriber<HammerNail>& d);

 private:
  void Step();
  void ShowCompleted();
};

}  // namespace velbrook::hoistling
