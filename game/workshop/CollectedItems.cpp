/*
 * Reads the collectible save from disk again at each call and picks out one episode's names. An
 * empty optional means there is no usable save, while an empty vector means nothing was collected.
 */
#include "game/workshop/CollectedItems.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

std::optional<std::vector<std::string>> ReadCollectedItems(int episode) {
  const std::string path = Paths::PersistentDataPath() + "/collectibleSaveObject.json";
  std::optional<std::string> text = Files::ReadAllText(path);
  std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
  if (!json || !json->is_object()) {
    if (text) Log::Warning(path + " is not a JSON object; every workshop part is offered");
    return std::nullopt;
  }
  std::vector<std::string> names;
  // The save has parsed by here, so an unknown episode or a missing list gives an empty vector,
  // not nullopt.
  if (episode < 1 || episode > 4) return names;
  const std::string key = "collectedLists_ep" + std::to_string(episode);
  auto list = json->find(key);
  if (list == json->end() || !list->is_array()) return names;
  for (const Json& name : *list) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace velbrook::hoistling
