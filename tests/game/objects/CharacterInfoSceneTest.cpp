/*
 * Characters enter the level loader's table under the scene they live in, and these tests check
 * who is found there, when an entry goes away and what a reset does to a character. TwoScenes
 * keeps the loader in the test's own scene and loads the mouse level beside it, so a lookup with
 * the wrong scene has to give null. Characters that come from the level or a prefab register
 * without a call from the test, while those built in code are registered by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/loop/SceneManager.h"
#include "game/levels/LevelLoader.h"
#include "game/objects/CharacterInfo.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;
using testing::MouseParts;
using testing::SpawnPrefab;

// The level loader in the test's own scene and the mouse level loaded beside it.
struct TwoScenes {
  // The loader has to exist before the level is loaded, since the level's characters register with
  // it as they come up.
  explicit TwoScenes(GameTestWorld& world) : w(world) {
    loader = &w.CreateWith<LevelLoader>("LevelLoader");
    level = w.LoadFixtureScene("objects/mouse_level");
    EXPECT_NE(level, nullptr);
  }
  SceneCharacters& characters() { return loader->sceneCharacters; }
  GameTestWorld& w;
  LevelLoader* loader = nullptr;
  Scene* level = nullptr;
};

TEST(CharacterInfoSceneTest, AMouseRegistersUnderItsOwnSceneAndLeavesWithIt) {
  GameTestWorld w;
  TwoScenes scenes(w);
  auto* info = GameObject::Find("Mouse")->GetComponent<CharacterInfo>();
  EXPECT_EQ(scenes.characters().GetSceneMouse(*scenes.level), info);
  EXPECT_EQ(scenes.characters().GetSceneMouse(w.scene()), nullptr);

  w.engine().scenes().UnloadSceneAsync(*scenes.level);
  // Unloading is asynchronous, so a few frames pass before the table is read again.
  w.RunFrames(3);
  EXPECT_EQ(scenes.characters().GetSceneMouse(*scenes.level), nullptr);
}

TEST(CharacterInfoSceneTest, TheCraneRegistersAsItsScenesCraneWithItsOwnAnimator) {
  GameTestWorld w;
  TwoScenes scenes(w);
  CharacterInfo* info = scenes.characters().GetSceneCrane(*scenes.level);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(&info->gameObject(), GameObject::Find("Crane"));
  ASSERT_TRUE(info->animationObject);
  EXPECT_NE(info->animationObject->GetComponent<Animator>(), nullptr);
  EXPECT_EQ(scenes.characters().GetSceneCrane(w.scene()), nullptr);
}

TEST(CharacterInfoSceneTest, TheFirstMouseOfASceneStaysItsMouseWhenASecondComesAndGoes) {
  GameTestWorld w;
  TwoScenes scenes(w);
  GameObject& first = *GameObject::Find("Mouse");
  auto* info = first.GetComponent<CharacterInfo>();
  // New objects go into the active scene; without this the second mouse would land in the test's
  // scene and not compete with the first.
  ASSERT_TRUE(SceneManager::Get().SetActiveScene(scenes.level));
  GameObject& second = SpawnPrefab("mouse", {1, 0, 0});
  ASSERT_EQ(second.scene(), scenes.level);
  EXPECT_EQ(scenes.characters().GetSceneMouse(*scenes.level), info);

  Destroy(&second);
  w.RunFrames(1);
  EXPECT_EQ(scenes.characters().GetSceneMouse(*scenes.level), info)
      << "the second mouse going away leaves the first registered";

  Destroy(&first);
  w.RunFrames(1);
  EXPECT_EQ(scenes.characters().GetSceneMouse(*scenes.level), nullptr);
}

TEST(CharacterInfoSceneTest, CharactersOfEachKindRegisterSideBySide) {
  GameTestWorld w;
  auto& loader = w.CreateWith<LevelLoader>("LevelLoader");
  auto& crane = w.CreateWith<CharacterInfo>("Crane");
  crane.character = Character::CRANE;
  // The kind is assigned after the component was created, so registering by hand files the
  // character under the kind just set.
  crane.RegisterCharacter();
  auto& skater = w.CreateWith<CharacterInfo>("Vuraduzid");
  skater.character = Character::VEVORODIV;
  skater.RegisterCharacter();
  EXPECT_EQ(loader.sceneCharacters.GetSceneCrane(w.scene()), &crane);
  EXPECT_EQ(loader.sceneCharacters.GetSceneVevorodiv(w.scene()), &skater);

  crane.UnregisterCharacter();
  EXPECT_EQ(loader.sceneCharacters.GetSceneCrane(w.scene()), nullptr);
  EXPECT_EQ(loader.sceneCharacters.GetSceneVevorodiv(w.scene()), &skater);
}

TEST(CharacterInfoSceneTest, AResetCharacterWaitsOffScreenAsItStartedAndLocked) {
  GameTestWorld w;
  MouseParts m(SpawnPrefab("mouse", {1, 2, 0}));
  w.RunFrames(1);
  Quaternion startRotation = m.object.transform().rotation();
  // Scale, rotation, a running move and the active flag are all disturbed first, so that the reset
  // has something to undo in each.
  m.object.transform().SetLocalScale({2, 2, 2});
  m.object.transform().SetEulerAngles({0, 0, 40});
  DOMove(m.object.transform(), {5, 5, 0}, 3);
  w.RunFrames(5);
  m.object.SetActive(false);

  m.info->ResetCharacter();
  EXPECT_TRUE(m.object.activeSelf());
  EXPECT_EQ(m.object.transform().position(), Vector3(-15, 0, 0));
  EXPECT_EQ(m.object.transform().localScale(), Vector3(1, 1, 1));
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; its
  // absolute value covers both.
  EXPECT_NEAR(std::fabs(glm::dot(m.object.transform().rotation(), startRotation)), 1, 1e-5);
  EXPECT_EQ(m.controller->controlState(), ControlState::Locked);
  EXPECT_FALSE(m.body->simulated());

  // The move was to last 3 s and had run for five frames, so a tween still alive would drag the
  // character away from -15 within this second.
  w.RunFor(1);
  EXPECT_EQ(m.object.transform().position(), Vector3(-15, 0, 0)) << "the move was stopped";
}

}  // namespace
}  // namespace velbrook::hoistling
