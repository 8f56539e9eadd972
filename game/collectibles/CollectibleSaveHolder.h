#pragma once

#include <string>
#include <vector>

namespace velbrook::engine {
template <class T>
class TypeDescriber;
}

namespace velbrook::hoistling {

// The record of "/collectibleSaveObject.json", fields in the file's order. Lists are per episode
// 1 to 4; the two levelItemData lists are the columns of one table, row by row.
struct CollectibleSaveHolder {
  std::vector<std::string> collectedLists_ep1;
  std::vector<std::string> collectedLists_ep2;
  std::vector<std::string> collectedLists_ep3;
  std::vector<std::string> collectedLists_ep4;
  std::vector<std::string> levelsWithItems;
  std::vector<std::string> levelItemData_levelName;
  std::vector<int> levelItemData_collectible;
  std::vector<int> collectible_Integers_ep1;
  std::vector<int> collectible_Integers_ep2;
  std::vector<int> collectible_Integers_ep3;
  std::vector<int> collectible_Integers_ep4;

  static constexpr int kEpisodes = 4;

  // Episode 1 to 4; null for any other.
  std::vector<std::string>* collectedList(int episode);
  std::vector<int>* integersList(int episode);
  const std::vector<std::string>* collectedList(int episode) const;

  static void Describe(engine::TypeDescriber<CollectibleSaveHolder>& d);
};

}  // namespace velbrook::hoistling
