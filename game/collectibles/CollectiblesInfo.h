#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files/Asset.h"
#include "engine/render/Sprite.h"

namespace velbrook::hoistling {

// Every collectible item by name, and which episode's workshop assembly each is a part of.
class CollectiblesInfo : public engine::DataAsset {
 public:
  std::vector<std::string> collectibleNames;
  // Flags parallel to the names, 1 when the item is a part of that episode's assembly.
  std::vector<int> PartOfAssembly_ep1;
  std::vector<int> PartOfAssembly_ep2;
  std::vector<int> PartOfAssembly_ep3;
  std::vector<int> PartOfAssembly_ep4;
  std::vector<std::shared_ptr<engine::Sprite>> image;

  // The first episode (1 to 4) whose assembly the item at `index` is part of; 0 for none.
  int AssemblyEpisode(size_t index) const;

  static void Describe(engine::TypeDescriber<CollectiblesInfo>& d);
};

}  // namespace velbrook::hoistling
