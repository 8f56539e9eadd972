/*
 * Shows one item in a level and reports it as collected when a closing timeline plays. OnStart
 * either asks CollectableController for the item or picks a sticker sheet itself; both ways depend
 * on UpdateCollectibleSprite to show the picture, name the object and set spriteInstantiated.
 * Collect needs that flag and reports the object's name, so a level whose picture failed collects
 * nothing. The sticker choice is shared through the controller's StickerPicked and saved per
 * scene.
 */
#include "game/collectibles/LevelCollectibleController.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequencer/PlayableDirector.h"
#include "game/collectibles/CollectableController.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void LevelCollectibleController::Describe(TypeDescriber<LevelCollectibleController>& d) {
  using L = LevelCollectibleController;
  d.Base<Behaviour>()
      .Field("collectibleSprite", &L::collectibleSprite)
      .Field("EndTimeline", &L::EndTimeline)
      .Field("MultipleEndTimelines", &L::MultipleEndTimelines)
      .Field("SecondEndTimeline", &L::SecondEndTimeline)
      .Field("IsStickerSheetLevel", &L::IsStickerSheetLevel)
      .Field("ignoreRotation", &L::ignoreRotation)
      .Field("stickerBundleName", &L::stickerBundleName);
}

std::string LevelCollectibleController::SceneName() const {
  Scene* scene = gameObject().scene();
  return scene ? scene->name() : std::string();
}

void LevelCollectibleController::OnEnable() {
  if (EndTimeline) {
    endToken_ = EndTimeline->played.AddListener([this](PlayableDirector*) { Collect(true); });
    // A timeline already playing has sent its event before the listener was added, so it is
    // handled here. Collect ignores this while no picture is shown.
    if (EndTimeline->state() == DirectorState::Playing) Collect(true);
  }
  if (MultipleEndTimelines && SecondEndTimeline)
    secondEndToken_ =
        SecondEndTimeline->played.AddListener([this](PlayableDirector*) { Collect(false); });
}

void LevelCollectibleController::OnDisable() {
  if (EndTimeline) EndTimeline->played.RemoveListener(endToken_);
  if (SecondEndTimeline) SecondEndTimeline->played.RemoveListener(secondEndToken_);
  if (IsStickerSheetLevel) UnloadStickerBundle();
}

void LevelCollectibleController::OnStart() {
  CollectableController* controller = CollectableController::Instance();
  if (!controller) {
    // A level opened before the game's managers is opened again once they are there.
    Log::Infof("The collectible of {} is not shown: there is no CollectableController",
               SceneName());
    return;
  }
  if (IsStickerSheetLevel) {
    ShowSticker();
    return;
  }
  std::string scene = SceneName();
  // The first argument is true when the controller has no item instantiated for this scene yet.
  controller->InstantiateNewCollectible(!controller->isCollectibleInstantiated(scene), scene,
                                        *this);
}

void LevelCollectibleController::UpdateCollectibleSprite(std::shared_ptr<Sprite> sprite,
                                                         const std::string& name) {
  // A missing sprite gives 0 and takes the same exit as an empty one, which also keeps the
  // division below from dividing by zero. On that exit the object keeps its name and Collect stays
  // blocked.
  float longer = sprite ? std::max(sprite->rect.width, sprite->rect.height) : 0;
  if (!collectibleSprite || longer <= 0) {
    Log::Warningf("The collectible {} of {} is not shown: {}", name, SceneName(),
                  collectibleSprite ? "its picture is empty" : "collectibleSprite is not set");
    return;
  }
  Transform& t = collectibleSprite->transform();
  // A 140 by 100 picture gets scale 0.5 and shows as 70 by 50.
  float scale = kShownSize / longer;
  // The depth scale stays 1: a flat sprite needs none, and 0 would make the pose singular.
  t.SetLocalScale({scale, scale, 1});
  // At width 100, a height of 200 exceeds 175 and is tilted; exactly 175 is not. The size must be
  // read before the sprite is moved from below.
  bool tall = sprite->rect.height > kTallRatio * sprite->rect.width;
  if (tall && !ignoreRotation) t.SetLocalEulerAngles({0, 0, -45});
  collectibleSprite->sprite = std::move(sprite);
  collectibleSprite->SetEnabled(true);
  spriteInstantiated = true;
  gameObject().SetName(name);
}

void LevelCollectibleController::LoadStickerBundle() {
  stickerBundle = CollectableController::FindOrLoadBundle(stickerBundleName);
  stickerAtlas = stickerBundle ? stickerBundle->LoadAsset<SpriteAtlas>(kStickerAtlasName) : nullptr;
  Log::Info(stickerAtlas ? "Succesfully loaded atlas" : "Failed to load atlas");
  if (!stickerAtlas) return;
  stickerSprites = stickerAtlas->GetSprites();
  // Instance is used unchecked here, as OnStart has already returned if there was no controller.
  const auto& collected = CollectableController::Instance()->AllCollectiblesFromEpisode(1);
  stickerNames.clear();
  for (const auto& sprite : stickerSprites) {
    // Names go through ItemName here as they do in Collect, so that collected sheets are
    // recognised and left out.
    std::string name = CollectableController::ItemName(sprite->name(), 0);
    if (std::find(collected.begin(), collected.end(), name) == collected.end())
      stickerNames.push_back(name);
  }
  // With three uncollected names this becomes 0, 1, 2: positions in stickerNames, not in
  // stickerSprites.
  availableStickers.resize(stickerNames.size());
  std::iota(availableStickers.begin(), availableStickers.end(), 0);
}

void LevelCollectibleController::ShowSticker() {
  CollectableController& controller = *CollectableController::Instance();
  controller.RegisterEpisodeSwitch();
  if (!stickerAtlas) LoadStickerBundle();
  if (!stickerAtlas) return;
  std::string scene = SceneName();
  // The index comes from the first source that has one: the sticker already picked, the one saved
  // for this scene, then a random uncollected one. `stored` is set just for the second, so a
  // choice from the other two is written to the level data below.
  int index = controller.StickerPicked;
  bool stored = false;
  if (index == CollectableController::kNoSticker) {
    index = controller.getCollectibleFromLevelData(scene);
    stored = index != CollectableController::kNoSticker;
  }
  if (index == CollectableController::kNoSticker)
    index = availableStickers.empty()
                ? 0
                : availableStickers[size_t(Random::Range(0, int(availableStickers.size())))];
  controller.StickerPicked = index;
  std::shared_ptr<Sprite> sprite;
  // With all sheets collected, the index refers to the whole sprite list instead of the
  // uncollected names. In both cases an index out of range leaves the sprite null, and nothing is
  // shown.
  if (stickerNames.empty())
    sprite = size_t(index) < stickerSprites.size() ? stickerSprites[size_t(index)] : nullptr;
  else if (size_t(index) < stickerNames.size())
    sprite = stickerAtlas->GetSprite(stickerNames[size_t(index)]);
  Log::Info(sprite ? "Succesfully got sprite from atlas" : "Failed to get sprite from atlas");
  // Written at once, so a quit before the next change keeps the sheet this level shows.
  if (!stored) controller.SaveLevelData(scene, index);
  if (sprite) UpdateCollectibleSprite(sprite, sprite->name());
}

void LevelCollectibleController::UnloadStickerBundle() {
  if (stickerBundle) stickerBundle->Unload(false);
  // Clearing the pointer makes a second call harmless, as when Collect unloads first and OnDisable
  // follows.
  stickerBundle.reset();
}

void LevelCollectibleController::Collect(bool byEndTimeline) {
  if (isCollected || !spriteInstantiated) return;
  CollectableController* controller = CollectableController::Instance();
  if (!controller) return;
  // Set after the checks, so a call without picture or controller does not use up the collection,
  // and before the report, so a second timeline cannot add the item again.
  isCollected = true;
  if (IsStickerSheetLevel && byEndTimeline) {
    // Clearing the shared pick lets the next sticker level choose its own sheet. The object
    // carried the sprite's name until now, and is renamed to the item name that the collected list
    // is compared with.
    controller->StickerPicked = CollectableController::kNoSticker;
    UnloadStickerBundle();
    gameObject().SetName(CollectableController::ItemName(gameObject().name(), 0));
  }
  controller->AddItemToCollectedList(gameObject().name(), SceneName());
}

}  // namespace velbrook::hoistling
