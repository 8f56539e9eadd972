#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class TimelineReferences;

// Switches a level's graphics between being drawn outside the mousehole mask and only inside
// it, each time it is switched on or off.
class HideControllor : public engine::Behaviour {
 public:
  static constexpr const char* kHideShader = "Self-Illumin_opaque";
  static constexpr const char* kNormalShader = "Self-Illumin_notOpaque";
  static constexpr const char* kPickUpColliderName = "PicupCollider";

  // Names the level's graphics, logic and background groups.
  engine::Ref<TimelineReferences> timelineReferences;
  std::string hideShader;
  std::string normalShader;
  // Taken from the references on the first frame.
  engine::Ref<engine::Transform> graphicGroup;
  engine::Ref<engine::Transform> logicGroup;
  engine::Ref<engine::Transform> backgroundGroup;
  // Collected on the first frame.
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites_test;
  std::vector<engine::Ref<engine::MeshRenderer>> Objects3d_test;
  bool startHide = true;
  engine::Ref<engine::SpriteRenderer> MouseHoleBackground;
  std::vector<engine::Ref<engine::SpriteRenderer>> extraSprites;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<HideControllor>& d);

 private:
  void Collect();
  void CollectGraphic(const engine::Transform& item);
  void CollectLogicChild(const engine::Transform& item);
  void CollectLogicGrandchild(const engine::Transform& item);
  void Switch();
  void SwitchSprite(engine::SpriteRenderer& sprite);
};

}  // namespace velbrook::hoistling
