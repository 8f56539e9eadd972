/*
 * Applies the language as its scene starts, but only if one has been set; otherwise it just logs a
 * warning.
 */
#include "game/menus/LocalizationInitializer.h"

#include "engine/core/files/Log.h"
#include "game/menus/LanguageManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LocalizationInitializer::OnStart() {
  if (LanguageManager::IsLanguageSet()) {
    LanguageManager::UpdateLocalizationObjects();
  } else {
    Log::Warning("LocalizationInitializer: Language is not set");
  }
}

}  // namespace velbrook::hoistling
