/*
 * Subscribes a label to the loader's load-completed event and writes the current level's scene
 * into it after each load. The subscription's token is kept so that OnDestroy can take the
 * listener off again.
 */
#include "game/levels/SceneNameText.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SceneNameText::Describe(TypeDescriber<SceneNameText>& d) {
  d.Base<Behaviour>().Field("sceneText", &SceneNameText::sceneText);
}

void SceneNameText::OnStart() {
  // A text assigned beforehand is kept; otherwise the one on this object is used.
  if (!sceneText) sceneText = gameObject().GetComponent<Text>();
}

// The loader may come after this label; the first physics step that finds one subscribes.
void SceneNameText::OnFixedStep() {
  if (_levelLoaderAssigned) return;
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return;
  _levelLoaderAssigned = true;
  token_ = loader->OnLevelLoadCompleted.AddListener([this] { Show(); });
}

void SceneNameText::OnDestroy() {
  // A zero token means no subscription was made. The listener holds a bare pointer to this label,
  // so it must not outlive it.
  if (!token_) return;
  if (LevelLoader* loader = LevelLoader::Instance())
    loader->OnLevelLoadCompleted.RemoveListener(token_);
}

void SceneNameText::Show() {
  if (!sceneText) return;
  LevelLoader* loader = LevelLoader::Instance();
  const Level* level = loader ? loader->GetCurrentLevel() : nullptr;
  sceneText->SetText(level ? level->scene : "");
}

}  // namespace velbrook::hoistling
