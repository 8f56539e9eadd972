#pragma once

#include <map>
#include <string>
#include <vector>

namespace velbrook::engine {

// Entry name -> text.
using LocaleTable = std::map<std::string, std::string, std::less<>>;
// Table name -> table.
using LocaleTableMap = std::map<std::string, LocaleTable, std::less<>>;

// The tables of one locale, from content/locales/<code>/:
//   strings/<Table>.json   texts shown on screen, { "entry": "text", ... }
//   speech/<Table>.json    spoken lines, { "entry": "what is said", ... }; each entry's sound is
//                          generated at build time as <generated>/speech/<code>/<Table>/<entry>.wav
// Table and entry names become file names: letters, digits, '_' and '-' only.
struct LocaleTables {
  LocaleTableMap strings;
  LocaleTableMap speech;

  // What cannot be read is left out and described in `errors`; the rest loads.
  static LocaleTables Read(const std::string& localeFolder, std::vector<std::string>& errors);
  // The sound asset of a spoken line: "speech/<code>/<Table>/<entry>".
  static std::string SpeechClipPath(const std::string& code, const std::string& table,
                                    const std::string& entry);
  // Every locale folder under `localesFolder` compared with the others: tables and entries
  // missing in one locale, spoken lines without a sound file in `generatedFolder`, and files
  // that cannot be read. One line per problem, naming the file.
  static std::vector<std::string> FindProblems(const std::string& localesFolder,
                                               const std::string& generatedFolder);
};

}  // namespace velbrook::engine
