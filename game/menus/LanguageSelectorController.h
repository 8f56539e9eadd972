#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/locale/SystemLanguage.h"

namespace velbrook::engine {
class AudioClip;
class Camera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LanguageSelector;
class LocalizedSoundBase;

// The first-run language screen: the child picks a flag by touch, keys or gamepad, hears each
// language's name while choosing, and the choice is stored and applied before the menu opens.
class LanguageSelectorController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LanguageSelector>> languageSelectors;
  engine::Ref<engine::Transform> startZoomTarget;
  engine::Ref<engine::Camera> menuCam;
  std::shared_ptr<LocalizedSoundBase> confirmLanguageSpeak;
  std::shared_ptr<engine::AudioClip> selectLanguageDK;
  std::shared_ptr<engine::AudioClip> selectLanguageEN;
  std::shared_ptr<engine::AudioClip> selectLanguageFR;
  int languageIndex = 0;
  bool done = false;

  void OnLeft();
  void OnRight();
  void OnSelectLanguage();
  void SelectDk();
  void SelectEn();
  void SelectFr();
  // A flag's control became the selection.
  void SelectorSelected(const LanguageSelector& selector);

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<LanguageSelectorController>& d);

 private:
  void SelectButton(int index, bool playSpeak);
  void Step(int by);
  void Choose(engine::SystemLanguage language);
  void SayName(engine::SystemLanguage language);
  void AfterChoice();
  std::vector<std::pair<engine::Event<>*, int>> padTokens_;
};

}  // namespace velbrook::hoistling
