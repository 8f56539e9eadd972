/*
 * Looks up this scene's level data once at start, keeps the next level's scene name and camera
 * position for others to read, and tints the two preview sprites with its sky colour.
 */
#include "game/levels/NextLevelGetter.h"

#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/LevelDataLookup.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void NextLevelGetter::Describe(TypeDescriber<NextLevelGetter>& d) {
  d.Base<Behaviour>()
      .Field("NextLevel_BackgroundSky", &NextLevelGetter::NextLevel_BackgroundSky)
      .Field("NextLevel_MouseHole", &NextLevelGetter::NextLevel_MouseHole)
      .Method("holdPosition", &NextLevelGetter::holdPosition);
}

void NextLevelGetter::OnStart() {
  Scene* scene = gameObject().scene();
  LevelDataLookup data = LevelDataLookup::ForScene(scene ? scene->name() : "");
  currentLevel = data.currentLevel;
  nextLevel = data.nextLevel;
  // With no next level the fields and sprite colours stay as they were. The line below relies on a
  // current level being there whenever a next one is.
  if (!nextLevel) return;
  nextSceneName = currentLevel->nextScene_name;
  nextCamPosition = nextLevel->startCamPosition;
  if (SpriteRenderer* sky = NextLevel_BackgroundSky.get()) sky->color = nextLevel->skyColor;
  if (SpriteRenderer* hole = NextLevel_MouseHole.get()) hole->color = nextLevel->skyColor;
}

void NextLevelGetter::holdPosition() {
  // The position is local, so the preview is held relative to its parent.
  transform().SetLocalPosition(pos);
}

}  // namespace velbrook::hoistling
