#include "game/workshop/AssemblyItemManager.h"

#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AssemblyItemManager::Describe(TypeDescriber<AssemblyItemManager>& d) {
  d.Base<Behaviour>()
      .Field("isCollected", &AssemblyItemManager::isCollected)
      .Field("sheet", &AssemblyItemManager::sheet)
      .Field("isSticker", &AssemblyItemManager::isSticker)
      .Field("SpriteRendere", &AssemblyItemManager::SpriteRendere)
      .Field("ItemName", &AssemblyItemManager::ItemName)
      .Field("dontUse", &AssemblyItemManager::dontUse);
}

}  // namespace velbrook::hoistling
