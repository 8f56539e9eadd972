/*
 * Adds the localization system to the engine and the check of the locale tables to the validator.
 */
#include "engine/locale/LocaleModule.h"

#include "engine/core/reflection/Registrar.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

void RegisterLocaleModule(Registrar& r) {
  r.System<LocalizationSettings>(50);
  LocalizationSettings::RegisterLoading();
}

}  // namespace velbrook::engine
