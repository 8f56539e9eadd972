/*
 * Walks the children once per call, keeping a running top offset and placing each active
 * RectTransform below the one before.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

void VerticalLayoutGroup::Describe(TypeDescriber<VerticalLayoutGroup>& d) {
  d.Base<Behaviour>()
      .Field("paddingTop", &VerticalLayoutGroup::paddingTop)
      .Field("spacing", &VerticalLayoutGroup::spacing);
}

void VerticalLayoutGroup::Arrange() {
  float top = paddingTop;
  for (Transform* child : transform().children()) {
    auto* line = dynamic_cast<RectTransform*>(child);
    // Skipped children take neither height nor spacing.
    if (!line || !line->gameObject().activeSelf()) continue;
    float height = line->rect().height;
    Vector2 at = line->anchoredPosition();
    // Converts the top edge to the pivot's position, y up: top 10, height 20 and pivot y 0.5 give
    // -20.
    line->SetAnchoredPosition({at.x, -(top + (1 - line->pivot().y) * height)});
    top += height + spacing;
  }
}

}  // namespace velbrook::engine
