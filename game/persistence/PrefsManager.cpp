/*
 * Passes typed reads and writes on to Prefs after checking the category. A write with an unknown
 * category is dropped silently and such a read returns the caller's default, so neither reports an
 * error. Setters change only what Prefs holds; the application callbacks then call Save.
 */
#include "game/persistence/PrefsManager.h"

#include "game/persistence/PKeys.h"

#include "engine/core/files/Prefs.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// A category outside the enumeration never reaches the store.
bool PrefsManager::Reaches(CATEGORY cat) {
  // The category is only checked here and is not handed to Prefs, so one name used under both
  // DEVICE and GAME refers to the same value.
  return cat == CATEGORY::DEVICE || cat == CATEGORY::GAME;
}

void PrefsManager::SetFloat(const std::string& name, float value, CATEGORY cat) {
  if (Reaches(cat)) Prefs::SetFloat(name, value);
}

void PrefsManager::SetInt(const std::string& name, int value, CATEGORY cat) {
  if (Reaches(cat)) Prefs::SetInt(name, value);
}

void PrefsManager::SetBool(const std::string& name, bool value, CATEGORY cat) {
  // Booleans are stored as the integers 1 and 0, so GetInt can read the same entry.
  if (Reaches(cat)) Prefs::SetInt(name, value ? 1 : 0);
}

void PrefsManager::SetString(const std::string& name, const std::string& value, CATEGORY cat) {
  if (Reaches(cat)) Prefs::SetString(name, value);
}

float PrefsManager::GetFloat(const std::string& name, float defaultValue, CATEGORY cat) {
  return Reaches(cat) ? Prefs::GetFloat(name, defaultValue) : defaultValue;
}

int PrefsManager::GetInt(const std::string& name, int defaultValue, CATEGORY cat) {
  return Reaches(cat) ? Prefs::GetInt(name, defaultValue) : defaultValue;
}

bool PrefsManager::GetBool(const std::string& name, bool defaultValue, CATEGORY cat) {
  // The category check happens inside GetInt. Any stored number other than 0 reads as true.
  return GetInt(name, defaultValue ? 1 : 0, cat) != 0;
}

std::string PrefsManager::GetString(const std::string& name, const std::string& defaultValue,
                                    CATEGORY cat) {
  return Reaches(cat) ? Prefs::GetString(name, defaultValue) : defaultValue;
}

std::string PrefsManager::StoredLanguage() {
  return GetString(PKeys::GameLanguage, "", CATEGORY::DEVICE);
}

void PrefsManager::Save() {
  Prefs::Save();
}

void PrefsManager::DeleteAll() {
  // Takes no category, so device settings such as the language go together with game progress.
  Prefs::DeleteAll();
}

void PrefsManager::OnApplicationFocus(bool focused) {
  // Saves on losing focus only; gaining it changes nothing.
  if (!focused) Save();
}

void PrefsManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void PrefsManager::OnApplicationQuit() {
  Save();
}

}  // namespace velbrook::hoistling
