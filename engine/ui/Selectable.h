#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/ui/PointerHandler.h"

namespace velbrook::engine {

class Graphic;
template <class T>
class TypeDescriber;

// Tints of a control's target graphic per state. Values above 1 are allowed; the drawn colour
// is clamped.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  static void Describe(TypeDescriber<ColorBlock>& d);
};

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };
VELBROOK_ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit)

class Selectable;

// Where the arrow keys move the selection from a control.
struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  bool wrapAround = false;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;
  static void Describe(TypeDescriber<Navigation>& d);
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: interactable flag, state tints on a target graphic, selection by the
// event system and navigation to neighbours. Explicit navigation uses the four references;
// automatic (and horizontal or vertical) navigation picks the nearest interactable control in
// that direction on the screen.
class Selectable : public Behaviour, public PointerHandler, public SelectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  Navigation navigation;

  // Interactable, enabled, active, and no canvas group above says otherwise.
  bool IsInteractable() const;
  void Select();
  bool isSelected() const;
  SelectionState currentState() const;

  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  // The interactable, navigable control topmost on the screen (leftmost of a row); null when
  // there is none.
  static Selectable* FindFirst();

  // The event system moves the pointer state of controls.
  void SetPointerInside(bool inside) { pointerInside_ = inside; }
  void SetPointerDown(bool down) { pointerDown_ = down; }
  // Fades the target graphic to the tint of the current state when that tint changed.
  void UpdateTransition(bool instant = false);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;

  static const std::vector<Selectable*>& all();
  static void Describe(TypeDescriber<Selectable>& d);

 private:
  Selectable* FindInDirection(Vector2 direction) const;
  Vector2 ScreenPoint() const;
  Selectable* Pick(NavigationMode axisMode, const Ref<Selectable>& explicitTarget,
                   Vector2 direction) const;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  Color shownTint_;
  bool shown_ = false;
};

}  // namespace velbrook::engine
