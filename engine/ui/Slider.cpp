/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * positions and key moves are turned into a value and go through SetValue, which clamps, redraws
 * and then notifies. SetValueWithoutNotify does the same silently and redraws even when nothing
 * changed. SetFromPointer reverses the mapping of UpdateVisuals, so both must treat the direction
 * alike.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

// The value property uses the silent setter, so writing it through reflection raises no event; it
// is clamped against the range as it stands at that moment.
void Slider::Describe(TypeDescriber<Slider>& d) {
  d.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::Clamp(float v) const {
  // minValue may be the larger one, while std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

bool Slider::OnMove(Vector2 move) {
  bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float along = vertical ? move.y : move.x;
  // A move across the slider is refused with false; one along it returns true even when the value
  // is already at its end.
  if (along == 0) return false;
  bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // Positive means towards maxValue: on a RightToLeft slider the left key has along < 0 and
  // reversed set, which gives +1.
  float towardsEnd = (along > 0) != reversed ? 1.0f : -1.0f;
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  float target = value_ + towardsEnd * step;
  // Sums of tenths miss the ends by a rounding error; a volume must reach a true 0.
  for (float end : {minValue, maxValue})
    if (std::abs(target - end) < std::abs(step) * 1e-3f) target = end;
  SetValue(target);
  return true;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float clamped = Clamp(v);
  // Dragging on past an end keeps giving the same clamped value and so raises no further events.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range has no proportion to compute, so the start is shown.
  if (maxValue == minValue) return 0;
  return math::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(math::Lerp(minValue, maxValue, n));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a value set before the range into bounds and lays out the rectangles without telling
  // listeners.
  SetValueWithoutNotify(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // The bool serves as an index: 0 is x, 1 is y.
  int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  if (RectTransform* fill = fillRect.get()) {
    // Both axes are written in full, so a changed direction leaves no old anchors behind. At n =
    // 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    Vector2 lo{0, 0}, hi{1, 1};
    if (reversed) {
      lo[axis] = 1 - n;
    } else {
      hi[axis] = n;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Equal anchors make the handle a point along the track, while it still stretches across it.
    lo[axis] = hi[axis] = reversed ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // Measured along the handle's track (its parent) when there is one, else the slider.
  const RectTransform* track = nullptr;
  if (RectTransform* handle = handleRect.get())
    track = dynamic_cast<const RectTransform*>(handle->parent());
  if (!track && fillRect) track = dynamic_cast<const RectTransform*>(fillRect->parent());
  if (!track) track = dynamic_cast<const RectTransform*>(&transform());
  if (!track) return;
  track->GetWorldCorners();
  Vector3 local = track->InverseTransformPoint({screen.x, screen.y, 0});
  Rect r = track->rect();
  int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float extent = axis ? r.height : r.width;
  if (extent <= 0) return;
  // The rectangle's origin is its pivot, so its near edge is subtracted first: with a width of 200
  // and a centred pivot, local x 50 gives (50 + 100) / 200 = 0.75, or 0.25 once reversed.
  float n = ((axis ? local.y - r.y : local.x - r.x)) / extent;
  n = std::clamp(n, 0.0f, 1.0f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
    n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  // The base runs first so that the press also selects the slider.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace velbrook::engine
