/*
 * A hover effect that holds a reference to a separate outline object and calls HoverHide as it
 * starts, so it begins hidden until something calls HoverShow.
 */
#pragma once

#include "engine/core/object/Ref.h"
#include "game/workshop/DraggableHoverEffect.h"

namespace velbrook::engine {
class GameObject;
}

namespace velbrook::hoistling {

class DraggableHoverEffect_Outline : public DraggableHoverEffect {
 public:
  engine::Ref<engine::GameObject> outlineObject;

  void OnStart() override { HoverHide(); }
  void HoverShow() override;
  void HoverHide() override;

  static void Describe(engine::TypeDescriber<DraggableHoverEffect_Outline>& d);
};

}  // namespace velbrook::hoistling
