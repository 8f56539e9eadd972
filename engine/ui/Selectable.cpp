/*
 * Gives controls their state tints and finds the neighbour that navigation should move to.
 * OnEnable and OnDisable keep a list of live controls with the current engine, and the searches
 * scan that list by screen position. The state is not stored but worked out on request from the
 * pointer flags, the event system's selection and interactability. Changing those does not repaint
 * by itself: UpdateTransition has to run afterwards to send the new tint to the graphic.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

namespace {
// The engine's enabled selectables.
struct EnabledSelectables {
  // Raw pointers in the order of enabling; OnDisable must take each one out before its control
  // goes away.
  std::vector<Selectable*> list;
};

std::vector<Selectable*>& Registry() {
  return Engine::Current().RunState<EnabledSelectables>().list;
}
}  // namespace

void ColorBlock::Describe(TypeDescriber<ColorBlock>& d) {
  d.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Navigation::Describe(TypeDescriber<Navigation>& d) {
  d.Field("mode", &Navigation::mode)
      .Field("wrapAround", &Navigation::wrapAround)
      .Field("selectOnUp", &Navigation::selectOnUp)
      .Field("selectOnDown", &Navigation::selectOnDown)
      .Field("selectOnLeft", &Navigation::selectOnLeft)
      .Field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::Describe(TypeDescriber<Selectable>& d) {
  d.Base<Behaviour>()
      .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("navigation", &Selectable::navigation)
      .Method("Select", &Selectable::Select);
}

// This is the live list, not a copy: enabling or disabling a control while looping over it can
// invalidate the iterators.
const std::vector<Selectable*>& Selectable::all() {
  return Registry();
}

void Selectable::OnEnable() {
  Registry().push_back(this);
  // Fills the reference only when it is empty, so a graphic chosen beforehand stays.
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  UpdateTransition(true);
}

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  // Cleared so that the control does not come back highlighted or pressed when enabled again.
  pointerInside_ = pointerDown_ = false;
  // A disabled control must not keep the selection, or key input would still be aimed at it.
  if (EventSystem* es = EventSystem::current(); es && isSelected())
    es->SetSelectedGameObject(nullptr);
  // Forgets the last tint, so the next UpdateTransition sends one even if the colour is the same.
  shown_ = false;
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && Canvas::IsInteractable(gameObject());
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

// The event system holds the selection as a game object; without an event system nothing counts as
// selected.
bool Selectable::isSelected() const {
  EventSystem* es = EventSystem::current();
  return es && es->currentSelectedGameObject() == &gameObject();
}

// The order of the tests is the priority. Pressed comes before Selected because a press normally
// selects the control as well, and Selected before Highlighted so that hovering does not hide the
// selection.
SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (isSelected()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateTransition(bool instant) {
  Color c = colors.normalColor;
  switch (currentState()) {
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
    case SelectionState::Normal:
      break;
  }
  float m = colors.colorMultiplier;
  // The multiplier scales alpha too: the default disabled colour with a multiplier of 2 becomes
  // 1.56 with alpha 1.
  Color tint{c.r * m, c.g * m, c.b * m, c.a * m};
  // Compares with the last tint sent, not with the state, so repeated calls do not restart a
  // running fade and two states with equal colours cause none. An instant call goes through
  // regardless.
  if (shown_ && tint == shownTint_ && !instant) return;
  shown_ = true;
  shownTint_ = tint;
  if (Graphic* g = targetGraphic.get()) g->CrossFadeColor(tint, instant ? 0 : colors.fadeDuration);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // Controls left out of navigation can still be pressed, but the press does not select them.
  if (IsInteractable() && navigation.mode != NavigationMode::None) Select();
}

Selectable* Selectable::Pick(NavigationMode axisMode, const Ref<Selectable>& explicitTarget,
                             Vector2 direction) const {
  switch (navigation.mode) {
    case NavigationMode::None:
      return nullptr;
    case NavigationMode::Explicit:
      // Returned as set, without checking that the target is interactable; null when none is set.
      return explicitTarget.get();
    case NavigationMode::Automatic:
      return FindInDirection(direction);
    case NavigationMode::Horizontal:
    case NavigationMode::Vertical:
      // A horizontal control answers only left and right, a vertical one only up and down.
      return navigation.mode == axisMode ? FindInDirection(direction) : nullptr;
  }
  return nullptr;
}

// Screen y grows upwards, so up is +1.
Selectable* Selectable::FindSelectableOnUp() const {
  return Pick(NavigationMode::Vertical, navigation.selectOnUp, {0, 1});
}
Selectable* Selectable::FindSelectableOnDown() const {
  return Pick(NavigationMode::Vertical, navigation.selectOnDown, {0, -1});
}
Selectable* Selectable::FindSelectableOnLeft() const {
  return Pick(NavigationMode::Horizontal, navigation.selectOnLeft, {-1, 0});
}
Selectable* Selectable::FindSelectableOnRight() const {
  return Pick(NavigationMode::Horizontal, navigation.selectOnRight, {1, 0});
}

// The nearest control ahead, favouring those straight ahead over those off to the side.
Selectable* Selectable::FindInDirection(Vector2 direction) const {
  Vector2 from = ScreenPoint();
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* s : Registry()) {
    if (s == this || !s->IsInteractable() || s->navigation.mode == NavigationMode::None) continue;
    Vector2 d = s->ScreenPoint() - from;
    float ahead = glm::dot(d, direction);
    // Drops controls behind or exactly level. It also drops one at the same point, so the squared
    // distance below is never zero.
    if (ahead <= 0) continue;
    // This is the cosine of the angle divided by the distance. A control 150 straight ahead scores
    // 150 / 22500, about 0.0067, and beats one 100 ahead and 100 aside with 100 / 20000 = 0.005,
    // although that one is nearer.
    float score = ahead / glm::dot(d, d);
    // On equal scores the control enabled earlier wins.
    if (score > bestScore) bestScore = score, best = s;
  }
  return best;
}

// Uses the pivot, not the centre of the rectangle, so unusual pivots shift what counts as near.
Vector2 Selectable::ScreenPoint() const {
  auto* rt = dynamic_cast<const RectTransform*>(&transform());
  return rt ? rt->screenPosition() : Vector2(transform().position());
}

Selectable* Selectable::FindFirst() {
  Selectable* best = nullptr;
  for (Selectable* s : Registry()) {
    if (!s->IsInteractable() || s->navigation.mode == NavigationMode::None) continue;
    if (!best) {
      best = s;
      continue;
    }
    Vector2 p = s->ScreenPoint(), b = best->ScreenPoint();
    // Heights within 1 count as one row, so tiny layout differences do not decide: with the best
    // at (200, 500), a control at (100, 499.5) replaces it for being further left.
    bool sameRow = std::abs(p.y - b.y) <= 1;
    if ((!sameRow && p.y > b.y) || (sameRow && p.x < b.x)) best = s;
  }
  return best;
}

}  // namespace velbrook::engine
