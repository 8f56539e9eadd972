/*
 * Declares the workshop's stage controller, whose scene references are all optional and checked
 * before use. Outside code moves it on through InitToolStage() and InitFinishStage(), and follows
 * along through three events: one when the tool stage is requested, one when the tool is ready,
 * and one at the finish.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class AssemblySaver;
class Draggable;
class FixManager;
class HintManager;
class PileManager;
class Solder;

// Drives a workshop through its stages: assembling, the tool stage, and the finish.
class AssemblyManager : public engine::Behaviour {
 public:
  engine::Ref<FixManager> fixManager;
  engine::Ref<engine::Transform> Tool;
  engine::Ref<Draggable> toolDraggable;
  engine::Ref<PileManager> pileManager;
  engine::Ref<HintManager> hintManager;
  engine::Ref<AssemblySaver> assemblySaver;
  engine::Ref<Solder> solder;
  int RequiredAttachedments = 2;
  bool RequireMaxAttachments = false;
  // Forced to true in OnStart() when RequireMaxAttachments is set.
  bool RequireMaxActivations = true;
  bool UseToolCam = false;
  engine::Ref<engine::VirtualCamera> ToolStageCam;
  engine::Ref<engine::GameObject> toolButton;
  engine::Ref<engine::GameObject> finishButton;
  engine::Event<> OnToolStageInit;
  engine::Event<> OnToolStageBegun;
  engine::Event<> OnToolStageFinished;
  // The tool's raised position, filled in by OnStart() just before the tool is lowered; zero until
  // then.
  engine::Vector3 ToolStartPosition{0, 0, 0};

  void OnStart() override;
  void ActivateToolButton();
  void DeactivateToolButton();
  void InitToolStage();
  void InitFinishStage();
  void HideTool();
  bool inToolStage() const { return inToolStage_; }

  static void Describe(engine::TypeDescriber<AssemblyManager>& d);

 private:
  void ToolArrived();
  // Set by the first InitToolStage() and not cleared at the finish, so inToolStage() stays true
  // afterwards.
  bool inToolStage_ = false;
};

}  // namespace velbrook::hoistling
