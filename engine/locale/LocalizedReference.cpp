/*
 * Holds what localized texts and sounds have in common: picking the locale and converting the
 * table and entry names to and from JSON. Reading also asks LocalizationSettings whether the entry
 * exists, once an engine is running. The locale override is runtime state and takes no part in the
 * JSON.
 */
#include "engine/locale/LocalizedReference.h"

#include "engine/core/loop/Engine.h"
#include "engine/core/reflection/CodecJson.h"
#include "engine/locale/LocalizationSettings.h"

namespace velbrook::engine {

const Locale* LocalizedReference::localeOverride() const {
  return overrideCode_.empty() ? nullptr : LocalizationSettings::GetLocale(overrideCode_);
}

void LocalizedReference::SetLocaleOverride(const Locale* locale) {
  // Keeps the code, not the pointer; each resolve looks it up again, and a code that is not
  // available falls back to the selected locale.
  overrideCode_ = locale ? locale->code : "";
}

const Locale* LocalizedReference::ResolvedLocale() const {
  if (const Locale* own = localeOverride()) return own;
  return LocalizationSettings::SelectedLocale();
}

namespace locale_detail {

void ReadReference(const Json& j, LocalizedReference& v, TableKind kind, LoadContext& ctx) {
  // Cleared first, so null or an omitted field leaves no earlier name behind.
  v.table.clear();
  v.entry.clear();
  if (j.is_null()) return;
  if (!j.is_object()) return codec_detail::TypeError(ctx, "{ \"table\": T, \"entry\": E }", j);
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string* target = it.key() == "table" ? &v.table : it.key() == "entry" ? &v.entry : nullptr;
    if (!target) {
      ctx.Error(fmt::format("a localized reference has no field \"{}\"", it.key()));
      continue;
    }
    FieldScope scope(ctx, "." + it.key());
    Codec<std::string>::Read(it.value(), *target, ctx);
  }
  if (v.table.empty() && v.entry.empty()) return;
  if (v.IsEmpty()) {
    ctx.Error("a localized reference needs both \"table\" and \"entry\"");
    return;
  }
  // Existence can be checked only against an engine's tables; an unknown entry is reported, but
  // its names stay in v.
  if (!Engine::Exists()) return;
  bool speech = kind == TableKind::Speech;
  bool known = speech ? LocalizationSettings::HasSpeechEntry(v.table, v.entry)
                      : LocalizationSettings::HasStringEntry(v.table, v.entry);
  if (!known)
    ctx.Error(fmt::format("no locale has the {} entry \"{}\" in table \"{}\"",
                          speech ? "spoken" : "text", v.entry, v.table));
}

Json WriteReference(const LocalizedReference& v) {
  if (v.table.empty() && v.entry.empty()) return nullptr;
  return Json{{"table", v.table}, {"entry", v.entry}};
}

}  // namespace locale_detail
}  // namespace velbrook::engine
