/*
 * Reads the string and speech tables of a locale from JSON and compares locales with each other.
 * Reading is tolerant: a bad file or entry becomes a line in the error list and the rest is kept.
 * FindProblems reads each locale folder, passes the results through CompareKind once per kind of
 * table, and then looks for the sound file behind each spoken line. Read errors and comparison
 * results end up in the same list.
 */
#include "engine/locale/LocaleTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/files/Files.h"
#include "engine/core/reflection/Json.h"

namespace velbrook::engine {
namespace {

namespace fs = std::filesystem;

// Tests ASCII ranges directly, so accented letters, dots and slashes are refused, as are empty
// names and those over 100 characters.
bool IsSafeName(std::string_view name) {
  return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

std::optional<LocaleTable> ReadTable(const std::string& file, std::vector<std::string>& errors) {
  auto text = Files::ReadAllText(file);
  if (!text) {
    errors.push_back(fmt::format("{}: cannot be read", file));
    // No value means the file is unusable; a file holding just {} gives a valid, empty table.
    return std::nullopt;
  }
  std::string error;
  auto json = ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    errors.push_back(fmt::format("{}: must be a JSON object of entry name -> text{}", file,
                                 error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  LocaleTable table;
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (!IsSafeName(it.key())) {
      errors.push_back(fmt::format(
          "{}: entry \"{}\": names may use only letters, digits, '_' and '-'", file, it.key()));
      // One bad entry costs only itself; the remaining entries still load.
      continue;
    }
    if (!it.value().is_string()) {
      errors.push_back(fmt::format("{}: entry \"{}\": the text must be a string", file, it.key()));
      continue;
    }
    table.emplace(it.key(), it.value().get<std::string>());
  }
  return table;
}

LocaleTableMap ReadKind(const std::string& dir, std::vector<std::string>& errors) {
  LocaleTableMap tables;
  for (const std::string& file : Files::ListFiles(dir)) {
    fs::path path(file);
    if (path.extension() != ".json") continue;
    std::string name = path.stem().string();
    if (!IsSafeName(name)) {
      errors.push_back(
          fmt::format("{}: table names may use only letters, digits, '_' and '-'", file));
      continue;
    }
    // A file that could not be read leaves no table behind, so beside its read error FindProblems
    // also reports the table as missing if another locale has it.
    if (auto table = ReadTable(file, errors)) tables.emplace(name, std::move(*table));
  }
  return tables;
}

std::string Join(const std::vector<std::string>& codes) {
  std::string out;
  // The separator goes before each code but the first: "da" and "en" give "da, en".
  for (const std::string& code : codes) out += (out.empty() ? "" : ", ") + code;
  return out;
}

using LocaleSet = std::map<std::string, LocaleTables>;

// Every table and entry must be in every locale.
void CompareKind(const std::string& localesFolder, const LocaleSet& locales, const char* kind,
                 LocaleTableMap LocaleTables::*member, std::vector<std::string>& problems) {
  // Two passes: the first notes which locales have each table and entry, the second asks each
  // locale for all of them. If "quit" in table Menu exists in da but not in en, the first pass
  // stores [da] for it, and the second reports it missing in en and present in da. No locale
  // serves as the reference.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> entriesByTable;
  std::map<std::string, std::vector<std::string>> localesByTable;
  for (const auto& [code, tables] : locales) {
    for (const auto& [table, entries] : tables.*member) {
      // Noted before the entries are visited, so a table without entries still has to exist in the
      // other locales.
      localesByTable[table].push_back(code);
      for (const auto& [entry, text] : entries) entriesByTable[table][entry].push_back(code);
    }
  }
  for (const auto& [table, having] : localesByTable) {
    for (const auto& [code, tables] : locales) {
      std::string file = fmt::format("{}/{}/{}/{}.json", localesFolder, code, kind, table);
      auto found = (tables.*member).find(table);
      if (found == (tables.*member).end()) {
        problems.push_back(
            fmt::format("{}: the table is missing in {} (it is in {})", file, code, Join(having)));
        // A missing table is one problem; its entries are not listed as well.
        continue;
      }
      for (const auto& [entry, inLocales] : entriesByTable[table]) {
        if (!found->second.contains(entry))
          problems.push_back(fmt::format("{}: entry \"{}\" is missing in {} (it is in {})", file,
                                         entry, code, Join(inLocales)));
      }
    }
  }
}

}  // namespace

LocaleTables LocaleTables::Read(const std::string& localeFolder, std::vector<std::string>& errors) {
  LocaleTables tables;
  tables.strings = ReadKind(localeFolder + "/strings", errors);
  tables.speech = ReadKind(localeFolder + "/speech", errors);
  return tables;
}

std::string LocaleTables::SpeechClipPath(const std::string& code, const std::string& table,
                                         const std::string& entry) {
  // Has no extension, because the sound may be .wav or .ogg. The build check and the loading of
  // speech both use this path, so a change here moves both.
  return "speech/" + code + "/" + table + "/" + entry;
}

std::vector<std::string> LocaleTables::FindProblems(const std::string& localesFolder,
                                                    const std::string& generatedFolder) {
  std::vector<std::string> problems;
  LocaleSet locales;
  // The folder name serves as the locale code, whether or not it is a known language.
  for (const std::string& dir : Files::ListDirectories(localesFolder))
    locales.emplace(fs::path(dir).filename().string(), Read(dir, problems));
  CompareKind(localesFolder, locales, "strings", &LocaleTables::strings, problems);
  CompareKind(localesFolder, locales, "speech", &LocaleTables::speech, problems);
  for (const auto& [code, tables] : locales) {
    // Entries a locale lacks are not visited here, so a missing line is not reported again as a
    // missing sound.
    for (const auto& [table, entries] : tables.speech) {
      for (const auto& [entry, text] : entries) {
        std::string sound = generatedFolder + "/" + SpeechClipPath(code, table, entry);
        // Either format is enough, though the message below names the .wav.
        if (Files::Exists(sound + ".wav") || Files::Exists(sound + ".ogg")) continue;
        problems.push_back(
            fmt::format("{}/{}/speech/{}.json: entry \"{}\" has no sound in the "
                        "build ({}.wav is missing)",
                        localesFolder, code, table, entry, sound));
      }
    }
  }
  return problems;
}

}  // namespace velbrook::engine
