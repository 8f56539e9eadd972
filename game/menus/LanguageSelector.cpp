/*
 * Shows one flag as selected or not through its star and animation, and passes its selection on to
 * the controller, which decides which flag is current and calls SetSelected back.
 */
#include "game/menus/LanguageSelector.h"

#include "engine/anim/Animator.h"
#include "engine/core/reflection/Reflection.h"
#include "game/menus/LanguageSelectorController.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LanguageSelector::Describe(TypeDescriber<LanguageSelector>& d) {
  d.Base<Behaviour>()
      .Field("language", &LanguageSelector::language)
      .Field("animator", &LanguageSelector::animator)
      .Field("selectedAnimStateName", &LanguageSelector::selectedAnimStateName)
      .Field("defaultAnimStateName", &LanguageSelector::defaultAnimStateName)
      .Field("star", &LanguageSelector::star)
      .Field("controller", &LanguageSelector::controller);
}

void LanguageSelector::SetSelected(bool selected) {
  if (star) star->SetActive(selected);
  const std::string& state = selected ? selectedAnimStateName : defaultAnimStateName;
  // An empty state name means no animation is played for that state; the star still changes.
  if (animator && !state.empty()) animator->Play(state);
}

void LanguageSelector::OnSelect() {
  if (controller) controller->SelectorSelected(*this);
}

}  // namespace velbrook::hoistling
