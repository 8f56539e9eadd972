/*
 * Makes the UI components, their value types and the event system known to the registrar, in one
 * call for the whole folder.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace velbrook::engine {

void RegisterUiModule(Registrar& r) {
  r.Type<AspectRatioFitter>();
  r.Type<Button>();
  r.Type<Canvas>();
  r.Type<CanvasGroup>();
  r.Type<RectMask2D>();
  r.Type<CanvasScaler>();
  r.Type<Image>();
  r.Type<LocalizedText>();
  r.Type<PointerEventTrigger>();
  r.Type<RectTransform>();
  r.Type<ScrollRect>();
  r.Type<Selectable>();
  r.Type<ColorBlock>();
  r.Type<Navigation>();
  r.Type<Slider>();
  r.Type<Text>();
  r.Type<Toggle>();
  // Declared in Toggle.h beside Toggle. RectMask2D, ColorBlock and Navigation likewise have no
  // include of their own name here and arrive through the other headers.
  r.Type<ToggleGroup>();
  r.Type<VerticalLayoutGroup>();
  r.System<EventSystem>(50);
}

}  // namespace velbrook::engine
