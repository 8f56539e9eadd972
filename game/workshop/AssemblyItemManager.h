#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "game/workshop/StickerSheet.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

// On each item root of a pile: whether the item is offered, and the name the collectible file
// and the collectible atlas know it by.
class AssemblyItemManager : public engine::Behaviour {
 public:
  bool isCollected = false;
  StickerSheet sheet = StickerSheet::NONE;
  bool isSticker = false;
  engine::Ref<engine::SpriteRenderer> SpriteRendere;
  std::string ItemName;
  bool dontUse = false;

  // Shows the collectible's picture from the episode's (or the sticker) atlas; without an
  // `AssetBundleLoader` in the scene the item keeps the sprite it was built with.
  void LoadSpriteFromBundle();

  static void Describe(engine::TypeDescriber<AssemblyItemManager>& d);
};

}  // namespace velbrook::hoistling
