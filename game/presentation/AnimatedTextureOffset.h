#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Renderers whose sprite an animation picks by the x scale of a rig joint.
struct OffsetGroup {
  engine::Ref<engine::Transform> controlJoint;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  int _prevScale = -1;

  int PrevScale() const { return _prevScale; }
  static void Describe(engine::TypeDescriber<OffsetGroup>& d);
};

// Sprite swaps driven by animation: the integer part of each group's joint x scale is the
// sprite shown.
class AnimatedTextureOffset : public engine::Behaviour {
 public:
  bool active = true;
  std::vector<OffsetGroup> offsetGroups;

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<AnimatedTextureOffset>& d);

 private:
  static void Apply(OffsetGroup& group);
};

}  // namespace velbrook::hoistling
