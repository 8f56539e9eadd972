#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

class TimelineReferences;

// Switches a level's graphics between being drawn outside the mousehole mask and only inside
// it, each time it is switched on or off.
class HideControllor : public Behaviour {
 public:
  static constexpr const char* kHideShader = "Self-Illumin_opaque";
  static constexpr const char* kNormalShader = "Self-Illumin_notOpaque";
  static constexpr const char* kPickUpColliderName = "PicupCollider";

  // Names the level's graphics, logic and background groups.
  Ref<TimelineReferences> timelineReferences;
  std::string hideShader;
  std::string normalShader;
  // Taken from the references on the first frame.
  Ref<Transform> graphicGroup;
  Ref<Transform> logicGroup;
  Ref<Transform> backgroundGroup;
  // Collected on the first frame.
  std::vector<Ref<SpriteRenderer>> sprites_test;
  std::vector<Ref<MeshRenderer>> Objects3d_test;
  bool startHide = true;
  Ref<SpriteRenderer> MouseHoleBackground;
  std::vector<Ref<SpriteRenderer>> extraSprites;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(TypeDescriber<HideControllor>& d);

 private:
  void Collect();
  void CollectGraphic(const Transform& item);
  void CollectLogicChild(const Transform& item);
  void CollectLogicGrandchild(const Transform& item);
  void Switch();
  void SwitchSprite(SpriteRenderer& sprite);
};

}  // namespace velbrook::hoistling
