/*
 * Reads, checks, repairs and writes the collectibles store, with Files doing the disk work and
 * JsonUtility the conversion. Load goes from reading to Parse to Repair; text that cannot be read
 * or parsed sends the file to KeepAside, and an empty holder comes back. Parse checks the JSON
 * shape before converting, so Repair can work on typed lists. No holder is cached here, and
 * repairs stay in memory until a caller saves them.
 */
#include "game/collectibles/CollectibleSaveFile.h"

#include <algorithm>
#include <set>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/JsonUtility.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

namespace {

// The order matters: Repair names the list of episode e with kStringLists[e - 1], so the four
// episode lists must stay in front.
const char* const kStringLists[] = {"collectedLists_ep1", "collectedLists_ep2",
                                    "collectedLists_ep3", "collectedLists_ep4",
                                    "levelsWithItems",    "levelItemData_levelName"};
// Here a table column comes first, so episode e is at index e, not e - 1 as above.
const char* const kIntLists[] = {"levelItemData_collectible", "collectible_Integers_ep1",
                                 "collectible_Integers_ep2", "collectible_Integers_ep3",
                                 "collectible_Integers_ep4"};

// An empty array passes. A number written as 3.0 fails the integer test.
bool ListOf(const Json& list, bool strings) {
  if (!list.is_array()) return false;
  return std::all_of(list.begin(), list.end(), [&](const Json& item) {
    return strings ? item.is_string() : item.is_number_integer();
  });
}

// Returns the first problem found, or an empty string when there is none. A missing field is
// accepted.
std::string ShapeProblem(const Json& json) {
  if (!json.is_object()) return "it is not a JSON object";
  for (const char* field : kStringLists)
    if (json.contains(field) && !ListOf(json[field], true))
      return fmt::format("\"{}\" is not a list of names", field);
  for (const char* field : kIntLists)
    if (json.contains(field) && !ListOf(json[field], false))
      return fmt::format("\"{}\" is not a list of whole numbers", field);
  return {};
}

// Keeps the first of each name, so a list collected twice still reads as collected once.
template <class T>
void DropRepeats(std::vector<T>& list, const std::string& file, const char* field) {
  // The predicate shares `seen` by reference, and insert reports false for an item already there:
  // a, b, a becomes a, b with one repeat logged.
  std::set<T> seen;
  size_t before = list.size();
  std::erase_if(list, [&](const T& item) { return !seen.insert(item).second; });
  if (list.size() != before)
    Log::Warningf("{}: \"{}\" named {} entries twice; the repeats were dropped", file, field,
                  before - list.size());
}

void DropNegatives(std::vector<int>& list, const std::string& file, const char* field) {
  size_t removed = std::erase_if(list, [](int i) { return i < 0; });
  if (removed > 0)
    Log::Warningf("{}: \"{}\" held {} negative indices; they were dropped", file, field, removed);
}

void KeepAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".corrupt";
  if (Files::Rename(path, aside)) {
    Log::Warningf(
        "Collectible file {} cannot be used ({}); it was kept aside as {} and the collectibles "
        "start empty.",
        path, reason, aside);
    return;
  }
  Log::Errorf(
      "Collectible file {} cannot be used ({}) and could not be kept aside; the collectibles "
      "start empty.",
      path, reason);
}

}  // namespace

std::string CollectibleSaveFile::Path() {
  return Paths::PersistentDataPath() + "/" + kFileName;
}

std::optional<CollectibleSaveHolder> CollectibleSaveFile::Parse(std::string_view text,
                                                                std::string& problem) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    problem = "it is not JSON: " + parseError;
    return std::nullopt;
  }
  problem = ShapeProblem(*json);
  if (!problem.empty()) return std::nullopt;
  return JsonUtility::FromJson<CollectibleSaveHolder>(text);
}

void CollectibleSaveFile::Repair(CollectibleSaveHolder& h, const std::string& file) {
  // Equal lengths come first, because the loop below uses one row number for both columns. With 5
  // names and 3 numbers, rows is 3 and the last 2 names go.
  size_t rows = std::min(h.levelItemData_levelName.size(), h.levelItemData_collectible.size());
  if (h.levelItemData_levelName.size() != h.levelItemData_collectible.size()) {
    Log::Warningf(
        "{}: \"levelItemData_levelName\" has {} entries but \"levelItemData_collectible\" has "
        "{}; the rows past {} were dropped",
        file, h.levelItemData_levelName.size(), h.levelItemData_collectible.size(), rows);
    h.levelItemData_levelName.resize(rows);
    h.levelItemData_collectible.resize(rows);
  }
  // Going from the back, an erase shifts only rows already checked, so the row numbers in the
  // warnings stay right. Numbers 4, -1, 2 lose row 1 in both columns. With no rows the loop ends
  // at once.
  for (size_t row = rows; row-- > 0;) {
    if (h.levelItemData_collectible[row] >= 0) continue;
    Log::Warningf("{}: \"levelItemData_collectible\"[{}] is negative; the row was dropped", file,
                  row);
    h.levelItemData_levelName.erase(h.levelItemData_levelName.begin() + long(row));
    h.levelItemData_collectible.erase(h.levelItemData_collectible.begin() + long(row));
  }
  // The two name offsets differ because kIntLists starts with the table column. Both list pointers
  // are non-null for 1 to kEpisodes, so they are used unchecked.
  for (int e = 1; e <= CollectibleSaveHolder::kEpisodes; ++e) {
    DropRepeats(*h.collectedList(e), file, kStringLists[e - 1]);
    DropNegatives(*h.integersList(e), file, kIntLists[e]);
  }
  DropRepeats(h.levelsWithItems, file, "levelsWithItems");
}

CollectibleSaveHolder CollectibleSaveFile::Load() {
  std::string path = Path();
  if (!Files::Exists(path)) return {};
  auto text = Files::ReadAllText(path);
  if (!text) {
    KeepAside(path, "it cannot be read");
    return {};
  }
  std::string problem;
  auto holder = Parse(*text, problem);
  if (!holder) {
    KeepAside(path, problem);
    return {};
  }
  Repair(*holder, path);
  return *holder;
}

bool CollectibleSaveFile::Save(const CollectibleSaveHolder& holder) {
  std::string path = Path();
  if (Files::WriteAllText(path, JsonUtility::ToJson(holder))) return true;
  Log::Errorf("Collectible file {} could not be written; what was collected since is not kept",
              path);
  return false;
}

// The JSON text is built before the write is handed over, so later changes to the holder do not
// reach it.
void CollectibleSaveFile::SaveInBackground(const CollectibleSaveHolder& holder) {
  Files::WriteAllTextInBackground(Path(), JsonUtility::ToJson(holder));
}

std::vector<std::string> CollectibleSaveFile::CollectedNames(int episode) {
  // This reads the file again on each call, with the warnings and keeping aside that Load may
  // bring. The list points into this local holder, so a copy is returned.
  CollectibleSaveHolder holder = Load();
  const auto* list = holder.collectedList(episode);
  return list ? *list : std::vector<std::string>{};
}

}  // namespace velbrook::hoistling
