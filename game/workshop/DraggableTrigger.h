/*
 * Two independent pieces of state drive this component: the overlap list behind IsJoinable, kept
 * by the trigger events, and the isAttachable flag behind IsActivatable, which Attach clears and
 * Detach sets.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class GameObject;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class DraggableEffect;
class DraggableHoverEffect;
class HammerNail;
class SFXSoundList;
class ScrewdriverManager;

// A part's joint ball: collects the sockets (or, for a decal, the surfaces) under it, and is
// fixed once by a tool.
class DraggableTrigger : public engine::Behaviour {
 public:
  engine::Ref<DraggableEffect> pulse;
  bool IsDecal = false;
  engine::Ref<DraggableHoverEffect> draggableHoverEffect;
  bool dontHideHoverEffect = false;
  std::shared_ptr<SFXSoundList> sfx_UI_Assembly_Activate;
  engine::Ref<HammerNail> nailscrew;
  bool UseDraggableHover = false;
  bool isAttachable = true;
  // Holds each object once; entries can turn null while listed, so test them before use.
  std::vector<engine::Ref<engine::GameObject>> collidingObjects;
  engine::Ref<ScrewdriverManager> SDM;

  bool IsActivatable() const { return isAttachable; }
  bool IsJoinable() const { return !collidingObjects.empty(); }
  // Can return null even when IsJoinable is true, because that check counts null entries too.
  engine::GameObject* GetClosestJoinableObject() const;
  void Attach();
  // Only reopens the flag; the overlap list and the screwdriver manager are left untouched.
  void Detach() { isAttachable = true; }
  engine::Transform& Trans() { return transform(); }
  void ShowHover();
  void HideHover();

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  static void Describe(engine::TypeDescriber<DraggableTrigger>& d);

 private:
  bool Accepts(const engine::Collider2D& other) const;
};

}  // namespace velbrook::hoistling
