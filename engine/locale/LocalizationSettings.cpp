/*
 * Holds the locales found under the content folder, the selected one and the tables read so far.
 * The constructor lists the locales and picks a start locale; OnFrameStart then reads one locale's
 * tables per frame until the initialization operation completes. The static functions reach the
 * current engine's instance, and text and speech lookups go through TablesOf, which reads a locale
 * at once if its turn has not come. A failed lookup gives an empty result and one warning per key.
 */
#include "engine/locale/LocalizationSettings.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/files/Validator.h"
#include "engine/core/loop/Engine.h"

namespace velbrook::engine {
namespace {

std::string LocalesFolder() {
  return Paths::ContentPath() + "/locales";
}

std::vector<Locale> FindLocales() {
  std::vector<Locale> locales;
  for (const std::string& dir : Files::ListDirectories(LocalesFolder())) {
    std::string code = std::filesystem::path(dir).filename().string();
    SystemLanguage language = SystemLanguageOfCode(code);
    // The code must also survive the round trip through the language, so a folder using another
    // spelling of a known language is left out. Otherwise one language could appear under two
    // codes.
    if (language == SystemLanguage::Unknown || LocaleCodeOf(language) != code) {
      Log::Warningf("{} is not named after a known language; it is left out", dir);
      continue;
    }
    locales.push_back({code, std::string(SystemLanguageName(language)), language});
  }
  return locales;
}

// Reads the tables from disk afresh instead of using the cached ones, so it needs no engine
// instance.
void CheckLocaleTables() {
  for (const std::string& problem :
       LocaleTables::FindProblems(LocalesFolder(), Paths::GeneratedPath()))
    Log::Error(problem);
}

}  // namespace

void LocalizationSettings::RegisterLoading() {
  Validator::Register("locale tables", CheckLocaleTables);
}

LocalizationSettings::LocalizationSettings(Engine&)
    : locales_(FindLocales()), initialization_(std::make_shared<AsyncOperation>()) {
  // Not reachable through Instance() yet: the engine is still making its systems.
  const Locale* start = Find(LocaleCodeOf(DeviceSystemLanguage()));
  // The device language comes first, then the fallback. If neither is offered, the selection keeps
  // its initial value.
  if (!start) start = Find(kFallbackLocale);
  // Find returns a pointer into locales_, so the subtraction gives the index.
  if (start) selected_ = static_cast<size_t>(start - locales_.data());
}

void LocalizationSettings::OnFrameStart() {
  if (initialization_->isDone()) return;
  if (nextToLoad_ < locales_.size()) {
    // The result is ignored: the call is made to fill the cache. Tables that a lookup has already
    // read cost nothing here.
    TablesOf(locales_[nextToLoad_++]);
    // The extra step in the divisor keeps progress below 1 until Complete. With three locales it
    // goes 0.25, 0.5, 0.75, and the fourth frame completes; with none, the first frame does.
    initialization_->SetProgress(float(nextToLoad_) / float(locales_.size() + 1));
    return;
  }
  initialization_->Complete();
}

LocalizationSettings& LocalizationSettings::Instance() {
  // Dereferenced without a check, so the static functions need a current engine that already has
  // this system.
  return *Engine::Current().GetSystem<LocalizationSettings>();
}

bool LocalizationSettings::HasSettings() {
  return !Instance().locales_.empty();
}

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
  return Instance().locales_;
}

const Locale* LocalizationSettings::GetLocale(std::string_view code) {
  return Instance().Find(code);
}

const Locale* LocalizationSettings::Find(std::string_view code) const {
  for (const Locale& locale : locales_) {
    if (locale.code == code) return &locale;
  }
  return nullptr;
}

const Locale* LocalizationSettings::SelectedLocale() {
  LocalizationSettings& self = Instance();
  return self.locales_.empty() ? nullptr : &self.locales_[self.selected_];
}

void LocalizationSettings::SetSelectedLocale(const Locale* locale) {
  LocalizationSettings& self = Instance();
  // Matched by code, so a caller may pass its own copy of a Locale. Listeners receive the element
  // stored here, not the caller's pointer.
  const Locale* known = locale ? self.Find(locale->code) : nullptr;
  // Null, an unknown code and the locale already selected all leave the selection alone and raise
  // no event.
  if (!known || known == SelectedLocale()) return;
  // Set before the event, so a listener that asks for a text already gets the new language.
  self.selected_ = static_cast<size_t>(known - self.locales_.data());
  self.selectedLocaleChanged_.Invoke(known);
}

Event<const Locale*>& LocalizationSettings::SelectedLocaleChanged() {
  return Instance().selectedLocaleChanged_;
}

std::shared_ptr<AsyncOperation> LocalizationSettings::InitializationOperation() {
  return Instance().initialization_;
}

std::optional<std::string> LocalizationSettings::GetString(std::string_view table,
                                                           std::string_view entry,
                                                           const Locale* locale) {
  LocalizationSettings& self = Instance();
  locale = self.LocaleOrSelected(locale);
  if (!locale) return std::nullopt;
  const LocaleTableMap& strings = self.TablesOf(*locale).strings;
  if (auto t = strings.find(table); t != strings.end()) {
    if (auto e = t->second.find(entry); e != t->second.end()) return e->second;
  }
  // A missing table and a missing entry end here alike. The key includes the locale, so the same
  // gap in another locale is still reported.
  if (self.WarnOnce(fmt::format("string {}/{}/{}", locale->code, table, entry)))
    Log::Warningf("No text \"{}\" in string table {} for locale {}", entry, table, locale->code);
  return std::nullopt;
}

std::shared_ptr<AudioClip> LocalizationSettings::GetSpeech(std::string_view table,
                                                           std::string_view entry,
                                                           const Locale* locale) {
  LocalizationSettings& self = Instance();
  locale = self.LocaleOrSelected(locale);
  if (!locale) return nullptr;
  const LocaleTableMap& speech = self.TablesOf(*locale).speech;
  auto t = speech.find(table);
  // The table must list the line even if a sound file exists; a leftover file alone does not play.
  if (t == speech.end() || !t->second.contains(entry)) {
    if (self.WarnOnce(fmt::format("speech {}/{}/{}", locale->code, table, entry)))
      Log::Warningf("No spoken line \"{}\" in speech table {} for locale {}", entry, table,
                    locale->code);
    return nullptr;
  }
  std::string path =
      LocaleTables::SpeechClipPath(locale->code, std::string(table), std::string(entry));
  // Checked before loading, so a line whose sound was not generated gives this warning and null
  // instead of a load attempt.
  if (AudioClip::FindFile(path).empty()) {
    if (self.WarnOnce("sound " + path))
      Log::Warningf("The spoken line {}/{} ({}) has no sound file {}/{}.wav", table, entry,
                    locale->code, Paths::GeneratedPath(), path);
    return nullptr;
  }
  return Assets::Load<AudioClip>(path);
}

bool LocalizationSettings::HasStringEntry(std::string_view table, std::string_view entry) {
  return Instance().AnyLocaleHas(&LocaleTables::strings, table, entry);
}

bool LocalizationSettings::HasSpeechEntry(std::string_view table, std::string_view entry) {
  return Instance().AnyLocaleHas(&LocaleTables::speech, table, entry);
}

const LocaleTables& LocalizationSettings::TablesOf(const Locale& locale) {
  auto it = tables_.find(locale.code);
  if (it != tables_.end()) return it->second;
  std::vector<std::string> errors;
  // Whatever could be read is cached along with the gaps, so errors are logged once and a file
  // corrected later is not picked up by this instance.
  LocaleTables tables = LocaleTables::Read(LocalesFolder() + "/" + locale.code, errors);
  for (const std::string& error : errors) Log::Error(error);
  return tables_.emplace(locale.code, std::move(tables)).first->second;
}

bool LocalizationSettings::AnyLocaleHas(LocaleTableMap LocaleTables::*kind, std::string_view table,
                                        std::string_view entry) {
  for (const Locale& locale : locales_) {
    // May read tables from disk for each locale it passes; the search stops at the first one that
    // has the entry.
    const LocaleTableMap& tables = TablesOf(locale).*kind;
    auto t = tables.find(table);
    if (t != tables.end() && t->second.contains(entry)) return true;
  }
  return false;
}

const Locale* LocalizationSettings::LocaleOrSelected(const Locale* locale) const {
  // A given locale is used as it is; null stands for the selected one, and the result is null only
  // when no locales were found.
  if (locale) return locale;
  return locales_.empty() ? nullptr : &locales_[selected_];
}

bool LocalizationSettings::WarnOnce(std::string key) {
  // The insertion succeeds just the first time a key is seen, which keeps a lookup repeated each
  // frame from flooding the log.
  return warned_.insert(std::move(key)).second;
}

}  // namespace velbrook::engine
