#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace velbrook::engine {
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The highlight of a selectable menu control: objects shown or hidden and a scale while it is
// the game's one selected look. With HideStarOnMobileDevices the highlight shows only while the
// player uses keys or a gamepad, never after a finger or the mouse.
class SelectedLook : public engine::Behaviour, public engine::SelectHandler {
 public:
  std::vector<engine::Ref<engine::GameObject>> showWhileSelected;
  std::vector<engine::Ref<engine::GameObject>> hideWhileSelected;
  engine::Ref<engine::Transform> scaleTrans;
  engine::Vector3 selectedScale{1.15f, 1.15f, 1};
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
  bool isLookSet() const { return lookSet_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<SelectedLook>& d);

 private:
  bool ShowsLook() const;
  void SetLook(bool selected);
  void PlayClickEffect();
  bool lookSet_ = false;
  // Set while Select runs, so the event system's select hook does not run it again.
  bool selecting_ = false;
  int clickToken_ = 0;
};

}  // namespace velbrook::hoistling
