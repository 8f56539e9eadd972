/*
 * Enters a character in the level loader's per-scene register and takes it out again when it is
 * destroyed. The kind of character picks the register slot, and the scene used at registration is
 * remembered for the removal. The starting scale and rotation are captured on creation, so a later
 * reset can bring them back.
 */
#include "game/objects/CharacterInfo.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"
#include "game/input/IControlState.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Off screen to the left, where a reset character waits for its cutscene.
const Vector3 kResetPosition{-15, 0, 0};
}  // namespace

void CharacterInfo::Describe(TypeDescriber<CharacterInfo>& d) {
  d.Base<Behaviour>()
      .Field("character", &CharacterInfo::character)
      .Field("animationObject", &CharacterInfo::animationObject)
      .Field("startScale", &CharacterInfo::startScale)
      .Field("startRotation", &CharacterInfo::startRotation)
      .Method("RegisterCharacter", &CharacterInfo::RegisterCharacter)
      .Method("UnregisterCharacter", &CharacterInfo::UnregisterCharacter)
      .Method("ResetCharacter", &CharacterInfo::ResetCharacter);
}

void CharacterInfo::OnCreate() {
  // Overwrites whatever values the scene data gave these two fields. The scale is local and the
  // rotation is not, and ResetCharacter writes them back through the matching setters.
  startScale = Trans().localScale();
  startRotation = Trans().rotation();
  RegisterCharacter();
}

void CharacterInfo::OnDestroy() {
  UnregisterCharacter();
}

void CharacterInfo::RegisterCharacter() {
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  // Without a loader or a scene nothing is registered and registeredScene_ stays as it was.
  if (!loader || !scene) return;
  SceneCharacters& characters = loader->sceneCharacters;
  switch (character) {
    case Character::MOUSE:
      characters.RegisterSceneMouse(this, *scene);
      break;
    case Character::CRANE:
      characters.RegisterSceneCrane(this, *scene);
      break;
    case Character::VEVORODIV:
      characters.RegisterSceneVevorodiv(this, *scene);
      break;
  }
  registeredScene_ = scene;
}

void CharacterInfo::UnregisterCharacter() {
  // The remembered scene wins over the current one, so an object moved to another scene since then
  // is still removed from the scene that lists it. The current scene serves only when none was
  // remembered.
  Scene* scene = registeredScene_ ? registeredScene_ : gameObject().scene();
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader || !scene) return;
  SceneCharacters& characters = loader->sceneCharacters;
  // Only its own entry: a second mouse of the scene going away leaves the first registered.
  switch (character) {
    case Character::MOUSE:
      if (characters.GetSceneMouse(*scene) == this) characters.UnregisterSceneMouse(*scene);
      break;
    case Character::CRANE:
      if (characters.GetSceneCrane(*scene) == this) characters.UnregisterSceneCrane(*scene);
      break;
    case Character::VEVORODIV:
      if (characters.GetSceneVevorodiv(*scene) == this) characters.UnregisterSceneVevorodiv(*scene);
      break;
  }
  registeredScene_ = nullptr;
}

void CharacterInfo::ResetCharacter() {
  // Tweens are stopped first, since one still running could move the character away from the reset
  // pose.
  DOKill(Trans());
  Trans().SetPosition(kResetPosition);
  Trans().SetLocalScale(startScale);
  Trans().SetRotation(startRotation);
  gameObject().SetActive(true);
  // Characters without an IControlState are reset all the same, just not locked.
  if (auto* control = GetComponent<IControlState>()) control->SetControlState(ControlState::Locked);
}

}  // namespace velbrook::hoistling
