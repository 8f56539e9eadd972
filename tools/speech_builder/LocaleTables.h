#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velbrook::hoistling::tools {

// Entry name -> text, in name order.
using LocaleTable = std::map<std::string, std::string>;
// Table name (file name without ".json") -> table.
using LocaleTableSet = std::map<std::string, LocaleTable>;

// Reads every "<folder>/<Table>.json" (an object of entry name -> text). Table and entry names
// become file names, so only letters, digits, '_' and '-' are accepted. Throws
// std::runtime_error naming the file and entry at fault.
LocaleTableSet LoadLocaleTables(const std::filesystem::path& folder);

// Every table and entry must exist in every locale; returns one line per gap.
std::vector<std::string> FindMissingEntries(const std::map<std::string, LocaleTableSet>& locales);

// Characters (UTF-8 code points) of a text.
size_t CountCharacters(const std::string& text);

}  // namespace velbrook::hoistling::tools
