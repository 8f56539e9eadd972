/*
 * Loads one locale's text tables from a folder of JSON files, and compares the tables of several
 * locales with each other. Loading is strict: the first bad file, name or text throws, so a
 * returned set has passed every check. Comparing is the opposite and gathers all gaps before it
 * returns. Sorted maps hold the results, which makes their order independent of how the folder is
 * listed.
 */
#include "tools/speech_builder/LocaleTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velbrook::hoistling::tools {
namespace {

constexpr size_t kMaxNameLength = 100;
// Counted in bytes, so a letter such as 'é' uses up two in UTF-8.
constexpr size_t kMaxTextLength = 1000;

// Dots and slashes are refused along with everything else outside the list, so a name like "../x"
// cannot lead a path built from it out of its folder.
bool IsSafeName(const std::string& name, bool allowDash) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (allowDash && c == '-');
  });
}

LocaleTable LoadTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot read", file.string()));
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(fmt::format("{}: not valid JSON: {}", file.string(), error.what()));
  }
  if (!document.is_object()) {
    throw std::runtime_error(
        fmt::format("{}: must be an object of entry name -> text", file.string()));
  }
  LocaleTable table;
  for (const auto& [entry, text] : document.items()) {
    if (!IsSafeName(entry, true)) {
      throw std::runtime_error(fmt::format(
          "{}: entry '{}': names may use only letters, digits, '_' and '-'", file.string(), entry));
    }
    // The type is tested first because get<std::string>() would throw the JSON library's own
    // error, without the file and entry, on a number or an object.
    if (!text.is_string() || text.get<std::string>().empty()) {
      throw std::runtime_error(
          fmt::format("{}: entry '{}': the text must be a non-empty string", file.string(), entry));
    }
    if (text.get<std::string>().size() > kMaxTextLength) {
      throw std::runtime_error(fmt::format("{}: entry '{}': the text is longer than {} bytes",
                                           file.string(), entry, kMaxTextLength));
    }
    table.emplace(entry, text.get<std::string>());
  }
  return table;
}

}  // namespace

LocaleTableSet LoadLocaleTables(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error(fmt::format("{}: no such folder", folder.string()));
  }
  LocaleTableSet tables;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& file = item.path();
    // Other files in the folder are skipped without a message.
    if (file.extension() != ".json") continue;
    const std::string name = file.stem().string();
    if (!IsSafeName(name, false)) {
      throw std::runtime_error(
          fmt::format("{}: table names may use only letters, digits and '_'", file.string()));
    }
    tables.emplace(name, LoadTable(file));
  }
  return tables;
}

std::vector<std::string> FindMissingEntries(const std::map<std::string, LocaleTableSet>& locales) {
  // The union of all tables and entries over all locales, so no locale acts as the reference. Only
  // the keys matter; the int is a filler.
  std::map<std::string, std::map<std::string, int>> wanted;
  for (const auto& [locale, tables] : locales) {
    for (const auto& [table, entries] : tables) {
      // Creates the table even if it has no entries, so an empty table must still exist in each
      // locale.
      auto& entryNames = wanted[table];
      for (const auto& [entry, text] : entries) entryNames[entry] = 0;
    }
  }
  std::vector<std::string> problems;
  for (const auto& [table, entries] : wanted) {
    for (const auto& [locale, tables] : locales) {
      const auto found = tables.find(table);
      if (found == tables.end()) {
        problems.push_back(fmt::format("table {} is missing in {}", table, locale));
        // A missing table gives one line, not one more for each of its entries. If da has Intro
        // with a and b, en has Intro with only a, and fr has no Intro, the result is two lines: b
        // missing in en, then Intro missing in fr.
        continue;
      }
      for (const auto& [entry, unused] : entries) {
        if (!found->second.contains(entry)) {
          problems.push_back(
              fmt::format("table {}: entry '{}' is missing in {}", table, entry, locale));
        }
      }
    }
  }
  return problems;
}

size_t CountCharacters(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "blå" has four bytes,
    // the last of which is a continuation byte, so the count is 3.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace velbrook::hoistling::tools
