/*
 * Declares the two-press tool button. Its state is two flags and a time: one flag lasts for good,
 * the other for one press window.
 */
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Image;
}

namespace velbrook::hoistling {

class AssemblyManager;
class LocalizedSoundBase;
class SFXSoundList;

// The tool button: one press explains it, a second press soon after starts the tool stage.
class ToolActivatorButton : public engine::Behaviour {
 public:
  // Seconds a first press stays valid before the button returns to its untinted state.
  static constexpr float resetTime = 5.5f;

  engine::Ref<AssemblyManager> assemblyManager;
  engine::Ref<engine::Image> starImage;
  engine::Color tintColor{1, 0.8f, 0.2f, 1};
  std::shared_ptr<LocalizedSoundBase> speak_ClickLong;
  std::shared_ptr<LocalizedSoundBase> speak_ClickShort;
  std::shared_ptr<SFXSoundList> sfx_Click;
  std::shared_ptr<SFXSoundList> sfx_Activate;
  // Set when the first line is chosen and not cleared again, unlike justClicked, which OnUpdate
  // resets.
  bool clicked = false;
  bool justClicked = false;
  float clickTime = 0;

  void OnClickTool();
  void OnUpdate() override;

  static void Describe(engine::TypeDescriber<ToolActivatorButton>& d);
};

}  // namespace velbrook::hoistling
