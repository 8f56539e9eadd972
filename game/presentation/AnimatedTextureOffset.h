#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Renderers whose sprite an animation picks by the x scale of a rig joint.
struct OffsetGroup {
  Ref<Transform> controlJoint;
  std::vector<Ref<SpriteRenderer>> renderers;
  std::vector<std::shared_ptr<Sprite>> sprites;
  int _prevScale = -1;

  int PrevScale() const { return _prevScale; }
  static void Describe(TypeDescriber<OffsetGroup>& d);
};

// Sprite swaps driven by animation: the integer part of each group's joint x scale is the
// sprite shown.
class AnimatedTextureOffset : public Behaviour {
 public:
  bool active = true;
  std::vector<OffsetGroup> offsetGroups;

  void OnLateUpdate() override;
  static void Describe(TypeDescriber<AnimatedTextureOffset>& d);

 private:
  static void Apply(OffsetGroup& group);
};

}  // namespace velbrook::hoistling
