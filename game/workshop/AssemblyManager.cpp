/*
 * Moves the workshop from assembling to the tool stage and on to the finish. OnStart() parks the
 * tool below its place, InitToolStage() locks the build and raises the tool, and ToolArrived()
 * makes it usable. InitFinishStage() saves the build, announces the end and sends the tool away
 * again. OnStart() must run first, since the tool rises to the position recorded there.
 */
#include "game/workshop/AssemblyManager.h"

#include "engine/anim/Tweens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "game/hints/HintManager.h"
#include "game/workshop/AssemblySaver.h"
#include "game/workshop/Draggable.h"
#include "game/workshop/FixManager.h"
#include "game/workshop/PileManager.h"
#include "game/workshop/Solder.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kToolParkDrop = 5;
constexpr float kToolRiseTime = 1.6f;
// Hiding takes 0.5 s of delay plus 0.8 s of movement, so the tool is switched off 1.3 s after
// HideTool().
constexpr float kToolHideDelay = 0.5f;
constexpr float kToolHideDrop = 15;
constexpr float kToolHideTime = 0.8f;
constexpr int kToolCamPriority = 11;
}  // namespace

void AssemblyManager::Describe(TypeDescriber<AssemblyManager>& d) {
  d.Base<Behaviour>()
      .Field("fixManager", &AssemblyManager::fixManager)
      .Field("Tool", &AssemblyManager::Tool)
      .Field("toolDraggable", &AssemblyManager::toolDraggable)
      .Field("pileManager", &AssemblyManager::pileManager)
      .Field("hintManager", &AssemblyManager::hintManager)
      .Field("assemblySaver", &AssemblyManager::assemblySaver)
      .Field("solder", &AssemblyManager::solder)
      .Field("RequiredAttachedments", &AssemblyManager::RequiredAttachedments)
      .Field("RequireMaxAttachments", &AssemblyManager::RequireMaxAttachments)
      .Field("RequireMaxActivations", &AssemblyManager::RequireMaxActivations)
      .Field("UseToolCam", &AssemblyManager::UseToolCam)
      .Field("ToolStageCam", &AssemblyManager::ToolStageCam)
      .Field("toolButton", &AssemblyManager::toolButton)
      .Field("finishButton", &AssemblyManager::finishButton)
      .Field("OnToolStageInit", &AssemblyManager::OnToolStageInit)
      .Field("OnToolStageBegun", &AssemblyManager::OnToolStageBegun)
      .Field("OnToolStageFinished", &AssemblyManager::OnToolStageFinished)
      .Method("ActivateToolButton", &AssemblyManager::ActivateToolButton)
      .Method("DeactivateToolButton", &AssemblyManager::DeactivateToolButton)
      .Method("InitToolStage", &AssemblyManager::InitToolStage)
      .Method("InitFinishStage", &AssemblyManager::InitFinishStage)
      .Method("HideTool", &AssemblyManager::HideTool);
}

void AssemblyManager::OnStart() {
  // Requiring the maximum of attachments implies requiring the maximum of activations, whatever
  // the scene has set for the latter.
  if (RequireMaxAttachments) RequireMaxActivations = true;
  if (toolDraggable) toolDraggable->SetInactive();
  if (!Tool) return;
  // The position is recorded before the tool is lowered, as it is the target of the later rise: a
  // tool placed at y = 2 waits at y = -3 and returns to 2.
  ToolStartPosition = Tool->position();
  Tool->SetPosition(ToolStartPosition - Vector3(0, kToolParkDrop, 0));
}

void AssemblyManager::ActivateToolButton() {
  if (toolButton) toolButton->SetActive(true);
}

void AssemblyManager::DeactivateToolButton() {
  if (toolButton) toolButton->SetActive(false);
}

void AssemblyManager::InitToolStage() {
  // A second press must not restart the rise or send the stage events again.
  if (inToolStage_) return;
  inToolStage_ = true;
  // The piles are closed and the parts fixed before the tool appears, so the build no longer
  // changes under it.
  if (pileManager) pileManager->DisablePiles();
  if (fixManager) fixManager->FixItemsInPlace();
  if (UseToolCam && ToolStageCam) ToolStageCam->Priority = kToolCamPriority;
  DeactivateToolButton();
  OnToolStageInit.Invoke();
  // Without a tool there is no movement to wait for, so the stage begins at once and
  // OnToolStageBegun is still sent.
  if (!Tool) {
    ToolArrived();
    return;
  }
  DOMove(*Tool, ToolStartPosition, kToolRiseTime).SetEase(Ease::OutSine).OnComplete([this] {
    ToolArrived();
  });
}

void AssemblyManager::ToolArrived() {
  if (solder) solder->SolderActivation();
  if (toolDraggable) toolDraggable->SetActive();
  OnToolStageBegun.Invoke();
}

void AssemblyManager::InitFinishStage() {
  // The build is registered with the saver before the listeners run, so nothing they change can
  // affect what is saved.
  if (assemblySaver) assemblySaver->RegisterAttachments();
  OnToolStageFinished.Invoke();
  if (finishButton) finishButton->SetActive(true);
  HideTool();
}

void AssemblyManager::HideTool() {
  if (toolDraggable) toolDraggable->SetInactive();
  if (!Tool) return;
  // The rise may still be running; left alive, it would pull the tool up while the new movement
  // pulls it down.
  DOKill(*Tool);
  // Measured from where the tool is now, not from its start position: from y = 2 it sinks to -13,
  // and from a half-finished rise at 0 to -15.
  Vector3 to = Tool->position() - Vector3(0, kToolHideDrop, 0);
  // The callback holds only the tool, so it does not need this manager to be alive when the
  // movement ends.
  Transform* tool = Tool.get();
  DOMove(*tool, to, kToolHideTime)
      .SetDelay(kToolHideDelay)
      .SetEase(Ease::InSine)
      .OnComplete([tool] { tool->gameObject().SetActive(false); });
}

}  // namespace velbrook::hoistling
