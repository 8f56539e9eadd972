#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/collectibles/CollectibleSaveHolder.h"

namespace velbrook::hoistling {

// "/collectibleSaveObject.json" in the persistent data folder. Nothing the player collected is
// overwritten unseen: a file that cannot be used is kept aside as NAME.corrupt before the game
// goes on with an empty state, and inconsistent lists are repaired with a warning each.
class CollectibleSaveFile {
 public:
  static constexpr const char* kFileName = "collectibleSaveObject.json";

  static std::string Path();
  // An absent file is an empty store.
  static CollectibleSaveHolder Load();
  // Atomic replace; false, with an error line, when the file could not be written.
  static bool Save(const CollectibleSaveHolder& holder);
  // The same without waiting for the disk, as levels save while they start; a failure is
  // logged by the next file operation.
  static void SaveInBackground(const CollectibleSaveHolder& holder);

  // Nothing, with `problem` naming the field, when the text is not a store of the right shape.
  static std::optional<CollectibleSaveHolder> Parse(std::string_view text, std::string& problem);
  // Makes the table columns equally long, drops negative indices and repeated names; each
  // repair is a warning naming `file` and the field.
  static void Repair(CollectibleSaveHolder& holder, const std::string& file);

  // The names collected in an episode (1 to 4) as the file holds them; empty for other episodes.
  static std::vector<std::string> CollectedNames(int episode);
};

}  // namespace velbrook::hoistling
