/*
 * At start, finds the next level's data through the name of this object's scene and copies its sky
 * colour onto each listed sprite.
 */
#include "game/levels/SetupNextLevelBackground.h"

#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/LevelDataLookup.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SetupNextLevelBackground::Describe(TypeDescriber<SetupNextLevelBackground>& d) {
  d.Base<Behaviour>().Field("spriteRendere", &SetupNextLevelBackground::spriteRendere);
}

void SetupNextLevelBackground::OnStart() {
  Scene* scene = gameObject().scene();
  LevelDataLookup data = LevelDataLookup::ForScene(scene ? scene->name() : "");
  currentLevel = data.currentLevel;
  nextLevel = data.nextLevel;
  // On a level without a next one the sprites keep their own colours and the stored background
  // stays opaque black.
  if (!nextLevel) return;
  nextLevelBackground = nextLevel->skyColor;
  for (const Ref<SpriteRenderer>& renderer : spriteRendere) {
    if (renderer) renderer->color = nextLevelBackground;
  }
}

}  // namespace velbrook::hoistling
