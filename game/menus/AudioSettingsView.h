#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::engine {
class Slider;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

enum class AudioType { MUSIC = 1, SFX = 2, SPEECH = 3 };
VELBROOK_ENUM(AudioType, MUSIC, SFX, SPEECH)

struct AudioSlider {
  AudioType audioType = AudioType::MUSIC;
  engine::Ref<engine::Slider> slider;
  static void Describe(engine::TypeDescriber<AudioSlider>& d);
};

// Sliders for the music, effects and speech volumes; a change is stored and heard at once.
class AudioSettingsView : public SettingsViewBase {
 public:
  std::vector<AudioSlider> AudioSliders;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<AudioSettingsView>& d);
};

}  // namespace velbrook::hoistling
