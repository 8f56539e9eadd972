#pragma once

#include "engine/core/object/Event.h"
#include "engine/ui/Selectable.h"

namespace velbrook::engine {

// Raises onClick when clicked (pressed and released over it) or submitted from the keyboard,
// while it is interactable.
class Button : public Selectable, public SubmitHandler {
 public:
  Event<> onClick;

  void Press();
  void OnPointerClick(const PointerEvent& e) override;
  void OnSubmit() override { Press(); }

  static void Describe(TypeDescriber<Button>& d);
};

}  // namespace velbrook::engine
