#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/loop/AsyncOperation.h"
#include "engine/core/loop/EngineSystem.h"
#include "engine/core/object/Event.h"
#include "engine/locale/Locale.h"
#include "engine/locale/LocaleTables.h"

namespace velbrook::engine {

class AudioClip;
class Engine;

// The game's languages and their tables, through a static interface.
//
// The available locales are the folders of content/locales/ that name a known language. At
// start the selected locale is the device's language (SystemLanguage, from --language or LANG)
// when it is available, else "en", else the first one. The initialisation operation loads one
// locale's tables per frame and completes in the frame after the last, never inside a call;
// a request before then loads the tables it needs at once. Selecting another locale raises
// `SelectedLocaleChanged`, and every lookup from then on answers in the new locale.
class LocalizationSettings : public EngineSystem {
 public:
  static constexpr const char* kFallbackLocale = "en";

  explicit LocalizationSettings(Engine& engine);
  void OnFrameStart() override;

  // False when there are no locales at all.
  static bool HasSettings();
  // How this kind is loaded (and checked by --validate); its folder's module calls this.
  static void RegisterLoading();
  static const std::vector<Locale>& AvailableLocales();
  // Nothing for a code that is not available.
  static const Locale* GetLocale(std::string_view code);
  static const Locale* SelectedLocale();
  // Null is ignored.
  static void SetSelectedLocale(const Locale* locale);
  static Event<const Locale*>& SelectedLocaleChanged();
  static std::shared_ptr<AsyncOperation> InitializationOperation();

  // A text of a string table in `locale` (the selected one when null); nothing, with a warning
  // once per entry and locale, when it is missing.
  static std::optional<std::string> GetString(std::string_view table, std::string_view entry,
                                              const Locale* locale = nullptr);
  // The sound of a spoken line in `locale` (the selected one when null); nothing, with a
  // warning once per entry and locale, when the line or its sound file is missing.
  static std::shared_ptr<AudioClip> GetSpeech(std::string_view table, std::string_view entry,
                                              const Locale* locale = nullptr);
  // Whether any locale has the table entry, for checking references in content.
  static bool HasStringEntry(std::string_view table, std::string_view entry);
  static bool HasSpeechEntry(std::string_view table, std::string_view entry);

 private:
  static LocalizationSettings& Instance();
  const Locale* Find(std::string_view code) const;
  const LocaleTables& TablesOf(const Locale& locale);
  bool AnyLocaleHas(LocaleTableMap LocaleTables::*kind, std::string_view table,
                    std::string_view entry);
  const Locale* LocaleOrSelected(const Locale* locale) const;
  bool WarnOnce(std::string key);

  std::vector<Locale> locales_;
  size_t selected_ = 0;
  std::map<std::string, LocaleTables, std::less<>> tables_;
  size_t nextToLoad_ = 0;
  std::shared_ptr<AsyncOperation> initialization_;
  Event<const Locale*> selectedLocaleChanged_;
  std::set<std::string> warned_;
};

}  // namespace velbrook::engine
