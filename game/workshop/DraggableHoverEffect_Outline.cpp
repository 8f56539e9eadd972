/*
 * Shows hovering by switching outlineObject on and off; with none set, both calls do nothing.
 */
#include "game/workshop/DraggableHoverEffect_Outline.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// Only the field is added, since the base description already names the two virtual hover methods.
void DraggableHoverEffect_Outline::Describe(TypeDescriber<DraggableHoverEffect_Outline>& d) {
  d.Base<DraggableHoverEffect>().Field("outlineObject",
                                       &DraggableHoverEffect_Outline::outlineObject);
}

void DraggableHoverEffect_Outline::HoverShow() {
  if (outlineObject) outlineObject->SetActive(true);
}

void DraggableHoverEffect_Outline::HoverHide() {
  if (outlineObject) outlineObject->SetActive(false);
}

}  // namespace velbrook::hoistling
