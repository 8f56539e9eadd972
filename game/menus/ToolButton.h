#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
class Image;
class ParticleSystem;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;
class SelectedLook;

// One episode's tool in the toolbox: white and gently punching while it can be played, black
// and still while it is locked.
class ToolButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::Image>> toolImages;
  std::shared_ptr<SFXSoundList> clickSound;
  engine::Ref<engine::Transform> ScaleObject;
  bool isActive = false;
  engine::Ref<engine::ParticleSystem> clickParticle;
  engine::Ref<SelectedLook> selectedLook;

  void SetActive();
  void SetInactive();
  void Clicked();
  SelectedLook* GetSelectedLook() const { return selectedLook.get(); }

  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<ToolButton>& d);

 private:
  void Tint(float value);
  void StartPunch();
  void StopPunch();
  int clickedToken_ = 0;
  engine::Tween punch_;
};

}  // namespace velbrook::hoistling
