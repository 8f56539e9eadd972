#pragma once

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SelectedLook;

// Raises ClickEvents a while after its button is clicked, once the look's click effect has
// played.
class SelectedButtonClicker : public engine::Behaviour {
 public:
  engine::Event<> ClickEvents;
  engine::Ref<engine::Button> button;
  engine::Ref<SelectedLook> selectedLook;

  // The next clicks act at once.
  void DoHeldDownAction() { delay_ = 0; }

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<SelectedButtonClicker>& d);

 private:
  engine::Routine Raise(float seconds);
  float delay_ = 0;
  int clickToken_ = 0;
};

}  // namespace velbrook::hoistling
