/*
 * Sizes a rectangle to a fixed width-to-height ratio from its parent's current size. Each
 * successful Fit overwrites the anchors, size and anchored position, so values set elsewhere last
 * only until the next one.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

void AspectRatioFitter::Describe(TypeDescriber<AspectRatioFitter>& d) {
  d.Base<Behaviour>()
      .Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::Fit() {
  // The negated comparison also turns away NaN; the rectangle then keeps its last size.
  if (aspectMode == AspectMode::None || !(aspectRatio > 0) || !std::isfinite(aspectRatio)) return;
  auto* own = dynamic_cast<RectTransform*>(&transform());
  auto* parent = dynamic_cast<const RectTransform*>(transform().parent());
  if (!own || !parent) return;
  Rect area = parent->rect();
  if (!(area.width > 0) || !(area.height > 0)) return;
  // The parent wider than the ratio: fitting takes its height, covering its width.
  bool wider = area.width / area.height > aspectRatio;
  // A 1600 by 900 parent with ratio 1 gives 900 by 900 when fitting and 1600 by 1600 when
  // enveloping.
  bool byHeight = wider == (aspectMode == AspectMode::FitInParent);
  Vector2 size = byHeight ? Vector2(area.height * aspectRatio, area.height)
                          : Vector2(area.width, area.width / aspectRatio);
  own->SetAnchorMin({0.5f, 0.5f});
  own->SetAnchorMax({0.5f, 0.5f});
  own->SetSizeDelta(size);
  own->SetAnchoredPosition({0, 0});
}

}  // namespace velbrook::engine
