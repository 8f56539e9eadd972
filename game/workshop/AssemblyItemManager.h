#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/workshop/StickerSheet.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

// On each item root of a pile: whether the item is offered, and the name the collectible file
// knows it by.
class AssemblyItemManager : public engine::Behaviour {
 public:
  bool isCollected = false;
  StickerSheet sheet = StickerSheet::NONE;
  bool isSticker = false;
  engine::Ref<engine::SpriteRenderer> SpriteRendere;
  std::string ItemName;
  bool dontUse = false;

  static void Describe(engine::TypeDescriber<AssemblyItemManager>& d);
};

}  // namespace velbrook::hoistling
