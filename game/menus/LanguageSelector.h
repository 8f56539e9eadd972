#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/locale/SystemLanguage.h"
#include "engine/ui/PointerHandler.h"

namespace velbrook::engine {
class Animator;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LanguageSelectorController;

// One flag of the first-run language screen. Selecting its control (by keys, a gamepad or a
// press) tells the screen's controller.
class LanguageSelector : public engine::Behaviour, public engine::SelectHandler {
 public:
  engine::SystemLanguage language = engine::SystemLanguage::English;
  engine::Ref<engine::Animator> animator;
  std::string selectedAnimStateName;
  std::string defaultAnimStateName;
  engine::Ref<engine::GameObject> star;
  engine::Ref<LanguageSelectorController> controller;

  void SetSelected(bool selected);

  void OnSelect() override;
  static void Describe(engine::TypeDescriber<LanguageSelector>& d);
};

}  // namespace velbrook::hoistling
