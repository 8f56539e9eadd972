#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AssetBundle;
class PlayableDirector;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// The collectible of one level: shows the picture the collectible controller assigns, and
// counts it as collected when the level's closing cutscene starts. The object takes the item's
// name. Sticker levels show a sheet from the sticker bundle instead.
class LevelCollectibleController : public engine::Behaviour {
 public:
  static constexpr const char* kStickerBundle = "collectibles_stickersheets_ep1";
  static constexpr const char* kStickerAtlasName = "Collectables_Stickers_Scrapfriend_Atlas";
  // The picture's longer side on screen, in sprite pixels at the renderer's scale.
  static constexpr float kShownSize = 70;
  static constexpr float kTallRatio = 1.75f;

  engine::Ref<engine::SpriteRenderer> collectibleSprite;
  engine::Ref<engine::PlayableDirector> EndTimeline;
  bool MultipleEndTimelines = false;
  engine::Ref<engine::PlayableDirector> SecondEndTimeline;
  bool IsStickerSheetLevel = false;
  bool ignoreRotation = false;
  std::string stickerBundleName = kStickerBundle;
  std::shared_ptr<engine::AssetBundle> stickerBundle;
  std::shared_ptr<engine::SpriteAtlas> stickerAtlas;
  std::vector<std::shared_ptr<engine::Sprite>> stickerSprites;
  std::vector<std::string> stickerNames;
  std::vector<int> availableStickers;

  bool IsCollected() const { return isCollected; }
  bool SpriteInstantiated() const { return spriteInstantiated; }
  void UpdateCollectibleSprite(std::shared_ptr<engine::Sprite> sprite, const std::string& name);

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  static void Describe(engine::TypeDescriber<LevelCollectibleController>& d);

 private:
  std::string SceneName() const;
  void ShowSticker();
  void LoadStickerBundle();
  void Collect(bool byEndTimeline);
  void UnloadStickerBundle();

  bool isCollected = false;
  bool spriteInstantiated = false;
  int endToken_ = 0;
  int secondEndToken_ = 0;
};

}  // namespace velbrook::hoistling
