/*
 * Turns a creation record into a JSON file and back. Load fetches the text, Parse checks it, and
 * ReadAll fills a fresh record through key tables, so a failed parse never hands out a half-filled
 * one. Problems travel upwards as text, with an empty string for success, and Load passes that
 * text to the log when it moves the file aside.
 */
#include "game/creations/CreationFile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/JsonUtility.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

using C = CreationAttachments;

// Pairs a key with a pointer to the member list it fills, so that reading and length checks can
// loop over tables. Each element type needs its own struct, because the member pointer's type
// includes the list's.
struct StringsKey {
  const char* key;
  std::vector<std::string> C::*list;
};
struct NumbersKey {
  const char* key;
  std::vector<float> C::*list;
};
struct IntegersKey {
  const char* key;
  std::vector<int> C::*list;
};

// A list absent from these tables is not read, and Length gives 0 for it, so naming it as needed
// would refuse every file with at least one part.
const StringsKey kStrings[] = {{"attachedObjects", &C::attachedObjects},
                               {"connectedBodyNames", &C::connectedBodyNames},
                               {"currentConnectedHingeName", &C::currentConnectedHingeName},
                               {"subParents", &C::subParents}};
const NumbersKey kNumbers[] = {{"objectPositionsX", &C::objectPositionsX},
                               {"objectRotationsX", &C::objectRotationsX},
                               {"objectScalesX", &C::objectScalesX},
                               {"objectPositionsY", &C::objectPositionsY},
                               {"objectRotationsY", &C::objectRotationsY},
                               {"objectScalesY", &C::objectScalesY},
                               {"objectPositionsZ", &C::objectPositionsZ},
                               {"objectRotationsZ", &C::objectRotationsZ},
                               {"objectScalesZ", &C::objectScalesZ},
                               {"anchorPositionsX", &C::anchorPositionsX},
                               {"anchorPositionsY", &C::anchorPositionsY},
                               {"connectedAnchorPositionsX", &C::connectedAnchorPositionsX},
                               {"connectedAnchorPositionsY", &C::connectedAnchorPositionsY}};
const IntegersKey kIntegers[] = {{"sortingOrders", &C::sortingOrders},
                                 {"sortingNumbers", &C::sortingNumbers}};

// Reads the array at `key` into `out`; an absent key leaves it empty. Returns a problem or "".
template <class T, class Convert>
std::string ReadArray(const Json& json, const char* key, std::vector<T>& out, bool strings,
                      Convert convert) {
  if (!json.contains(key)) return {};
  const Json& list = json[key];
  if (!list.is_array()) return fmt::format("\"{}\" is not an array", key);
  for (const Json& item : list) {
    // Checked before the conversion, because the JSON library's get throws on a wrong type. A null
    // entry is refused as well.
    if (strings ? !item.is_string() : !item.is_number())
      return fmt::format("\"{}\" holds {} where {} belong", key, item.type_name(),
                         strings ? "names" : "numbers");
    // When a later entry is refused, the earlier ones stay in the list; Parse drops the whole
    // record in that case.
    out.push_back(convert(item));
  }
  return {};
}

std::string ReadAll(const Json& json, C& record) {
  std::string problem;
  for (const auto& f : kStrings) {
    problem = ReadArray(json, f.key, record.*f.list, true,
                        [](const Json& j) { return j.get<std::string>(); });
    if (!problem.empty()) return problem;
  }
  for (const auto& f : kNumbers) {
    problem =
        ReadArray(json, f.key, record.*f.list, false, [](const Json& j) { return j.get<float>(); });
    if (!problem.empty()) return problem;
  }
  for (const auto& f : kIntegers) {
    // Whole numbers written as 2.0 are accepted. Fractions round to the nearest integer with
    // halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    problem = ReadArray(json, f.key, record.*f.list, false, [](const Json& j) {
      return static_cast<int>(std::lround(j.get<double>()));
    });
    if (!problem.empty()) return problem;
  }
  return {};
}

// Finds the list by comparing key text, one table after the other. An unknown key gives 0, the
// same as an empty list.
size_t Length(const C& record, const std::string& key) {
  for (const auto& f : kStrings)
    if (key == f.key) return (record.*f.list).size();
  for (const auto& f : kNumbers)
    if (key == f.key) return (record.*f.list).size();
  for (const auto& f : kIntegers)
    if (key == f.key) return (record.*f.list).size();
  return 0;
}

// Renames instead of deleting, which frees the name for the next save and keeps the old content.
// If the rename fails, the file stays where it is and the log line becomes an error.
void KeepAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".corrupt";
  if (Files::Rename(path, aside)) {
    Log::Warningf("Creation file {} cannot be used ({}); it was kept aside as {}.", path, reason,
                  aside);
    return;
  }
  Log::Errorf("Creation file {} cannot be used ({}) and could not be kept aside.", path, reason);
}

}  // namespace

std::string CreationFile::Path(const std::string& fileName) {
  return Paths::PersistentDataPath() + "/" + fileName;
}

bool CreationFile::Save(const std::string& fileName, const CreationAttachments& record) {
  std::string path = Path(fileName);
  if (Files::WriteAllText(path, JsonUtility::ToJson(record))) return true;
  Log::Errorf("Creation file {} could not be written; the build is not saved", path);
  return false;
}

std::optional<CreationAttachments> CreationFile::Parse(std::string_view text,
                                                       const std::vector<std::string>& needed,
                                                       std::string& problem) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    problem = "it is not JSON: " + parseError;
    return std::nullopt;
  }
  // Valid JSON such as [1] or 3 has no keys to look up, so it gets a message of its own.
  if (!json->is_object()) {
    problem = "it is not a JSON object";
    return std::nullopt;
  }
  CreationAttachments record;
  problem = ReadAll(*json, record);
  if (!problem.empty()) return std::nullopt;
  // The names set the part count. If they are absent the count is 0 and each length check passes,
  // so a caller that depends on them has to list them in needed.
  const size_t parts = record.attachedObjects.size();
  for (const std::string& key : needed) {
    if (!json->contains(key)) {
      problem = fmt::format("\"{}\" is missing", key);
      return std::nullopt;
    }
    // Loaders index these lists by part number, so a short one would be read past its end. With 3
    // parts, 2 positions are refused and 4 are accepted.
    if (Length(record, key) < parts) {
      problem = fmt::format("\"{}\" has {} entries for {} parts", key, Length(record, key), parts);
      return std::nullopt;
    }
  }
  return record;
}

std::optional<CreationAttachments> CreationFile::Load(const std::string& fileName,
                                                      const std::vector<std::string>& needed) {
  std::string path = Path(fileName);
  // A file that doesn't exist is no fault: nothing is logged or renamed.
  if (!Files::Exists(path)) return std::nullopt;
  auto text = Files::ReadAllText(path);
  if (!text) {
    KeepAside(path, "it cannot be read");
    return std::nullopt;
  }
  std::string problem;
  auto record = Parse(*text, needed, problem);
  // Once the file has been moved, the next Load finds none and returns quietly.
  if (!record) KeepAside(path, problem);
  return record;
}

}  // namespace velbrook::hoistling
