/*
 * Keeps the Text on the same object filled with the localized string while the component is
 * enabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/Text.h"

namespace velbrook::engine {

void LocalizedText::Describe(TypeDescriber<LocalizedText>& d) {
  d.Base<Behaviour>()
      .Field("text", &LocalizedText::text)
      .Method("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
  // An object without a Text is left alone.
  if (Text* target = gameObject().GetComponent<Text>()) target->SetText(text.GetLocalizedString());
}

void LocalizedText::OnEnable() {
  // The listener captures this, so OnDisable has to remove it by the stored token.
  token_ = LocalizationSettings::SelectedLocaleChanged().AddListener(
      [this](const Locale*) { Refresh(); });
  // Catches up with a language change made while the component was disabled.
  Refresh();
}

void LocalizedText::OnDisable() {
  LocalizationSettings::SelectedLocaleChanged().RemoveListener(token_);
}

}  // namespace velbrook::engine
