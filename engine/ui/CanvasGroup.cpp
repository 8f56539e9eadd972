/*
 * Describes the group's and mask's fields for reflection; the mask adds none, as its clip area
 * comes from its object's rectangle.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

void CanvasGroup::Describe(TypeDescriber<CanvasGroup>& d) {
  d.Base<Behaviour>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void RectMask2D::Describe(TypeDescriber<RectMask2D>& d) {
  d.Base<Behaviour>();
}

}  // namespace velbrook::engine
