#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/locale/SystemLanguage.h"
#include "game/menus/SettingsViewBase.h"

namespace velbrook::engine {
class AudioClip;
class AudioSource;
class Button;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LocalizedSoundBase;

struct LanguageButton {
  engine::SystemLanguage language = engine::SystemLanguage::English;
  engine::Ref<engine::Button> button;
  std::shared_ptr<engine::AudioClip> selectSpeak;
  static void Describe(engine::TypeDescriber<LanguageButton>& d);
};

// One button per language; a press switches texts and speech at once and says so in the new
// language.
class LanguageSettingsView : public SettingsViewBase {
 public:
  std::vector<LanguageButton> LanguageButtons;
  std::shared_ptr<LocalizedSoundBase> confirmLanguageSpeak;
  engine::Ref<engine::AudioSource> speakSource;

  void OpenView() override;
  void ChangeLanguage(engine::SystemLanguage language);
  // Selection by keys, a gamepad or the mouse says the language's name.
  void ButtonSelected(engine::Button* button);

  void Init(MainMenuBase* mainMenu) override;
  static void Describe(engine::TypeDescriber<LanguageSettingsView>& d);

 private:
  engine::SystemLanguage _lastLanguage = engine::SystemLanguage::Unknown;
  double _lastClickTime = -1e9;
};

}  // namespace velbrook::hoistling
