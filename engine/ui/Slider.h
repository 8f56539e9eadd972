#pragma once

#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/ui/Selectable.h"

namespace velbrook::engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
VELBROOK_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between min and max, set by pressing or dragging along the slider's rectangle.
// The fill rectangle is stretched from the start to the value and the handle's anchors put it
// at the value; onValueChanged tells every change.
//
// Selected, it takes the arrow keys along its own direction: each press moves a tenth of the
// range (one step with whole numbers).
class Slider : public Selectable, public DragHandler, public MoveHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnEnable() override;
  void OnPointerDown(const PointerEvent& e) override;
  bool OnMove(Vector2 direction) override;
  void OnPointerDrag(const PointerEvent& e) override;

  static void Describe(TypeDescriber<Slider>& d);

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);
  float value_ = 0;
};

}  // namespace velbrook::engine
