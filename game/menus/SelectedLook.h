#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The highlight of a selectable menu control; one look is selected in the whole game.
class SelectedLook : public engine::Behaviour, public engine::SelectHandler {
 public:
  engine::Ref<engine::GameObject> showWhileSelected;
  engine::Ref<engine::GameObject> hideWhileSelected;
  engine::Ref<engine::Transform> scaleTrans;
  engine::Vector3 selectedScale{1, 1, 1};
  bool HideStarOnMobileDevices = true;
  bool CanSelect = true;
  engine::Ref<engine::Button> button;
  bool HasClickEffect = false;
  float DelaySeconds = 2;
  float clickScaleFactor = 1.1f;
  std::shared_ptr<SFXSoundList> clickEffect;
  engine::Event<> OnSelectEvent;
  engine::Event<> OnSelected;
  engine::Event<> OnDeselected;

  static SelectedLook* CurrentSelection();
  static void Initialize(SelectedLook* initialSelection);
  void Select();
  void Deselect();

  void OnSelect() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<SelectedLook>& d);

 private:
  void SetLook(bool selected);
  void PlayClickEffect();
  int clickToken_ = 0;
};

}  // namespace velbrook::hoistling
