#pragma once

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// A menu button that pops in and out: its graphic scales up from nothing when shown, and down
// to nothing before the object is switched off; its control takes presses only while shown.
class ButtonBase : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.2f;

  engine::Ref<engine::Transform> gfxTrans;
  engine::Ref<engine::Button> button;
  engine::Vector3 initialScale{1, 1, 1};

  void ShowButton();
  void HideButton();

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<ButtonBase>& d);

 private:
  engine::Transform& Graphic();
  void SetControlEnabled(bool enabled);
  void TakeInitialScale();

  bool initialScaleTaken_ = false;
};

}  // namespace velbrook::hoistling
