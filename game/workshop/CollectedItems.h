#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velbrook::hoistling {

// The names collected in episodes 1 to 4, as the collectible save file in the persistent data
// folder holds them; nothing when the file is missing or cannot be read, so the workshop offers
// every part. Any other episode collected nothing.
std::optional<std::vector<std::string>> ReadCollectedItems(int episode);

}  // namespace velbrook::hoistling
