#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/reflection/Json.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelTransitionManager.h"
#include "game/levels/NextLevelGetter.h"
#include "game/levels/SetupNextLevelColor.h"
#include "game/menus/MainMenuBase.h"
#include "game/persistence/GameProgressManager.h"
#include "game/progress/LevelProgressManager.h"
#include "game/progress/SimpleProgressTrigger.h"
#include "tests/game/cutscenes/LevelTestKit.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

constexpr const char* kStart = "T01_001_FixtureStart";
constexpr const char* kNext = "T01_002_FixtureNext";
const Color kNextSky{0xf2 / 255.0f, 0xc4 / 255.0f, 0x8c / 255.0f, 1};
const Vector3 kNextStart{12, 3, -10};

// The component on the object at `path` ("Root/Child") of the loaded scene of that name.
template <class T>
T& InScene(const std::string& scene, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
  T* found = nullptr;
  if (Scene* s = LoadedScene(scene)) {
    for (GameObject* root : s->GetRootGameObjects()) {
      Transform* t = root->name() == rootName ? root->transform().Find(below) : nullptr;
      if (t && (found = t->gameObject().GetComponent<T>())) break;
    }
  }
  if (!found) throw std::runtime_error("no " + path + " in " + scene);
  return *found;
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

void ExpectColor(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-3f);
  EXPECT_NEAR(a.g, b.g, 1e-3f);
  EXPECT_NEAR(a.b, b.b, 1e-3f);
  EXPECT_NEAR(a.a, b.a, 1e-3f);
}

// The start fixture loaded through the loader as level 0 of episode 1, with its intro over.
struct StartedLevel {
  FixtureContent content;
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterLevelProbes}}};
  PersistentRig rig{world, {kStart, kNext}};

  StartedLevel() {
    rig.loader->LoadLevel(0, 1);
    EXPECT_TRUE(world.RunUntil([] { return LoadedScene(kStart) != nullptr; }));
  }
  LevelTransitionManager& transition() {
    return InScene<LevelTransitionManager>(kStart, "CutsceneRig/Mousehole");
  }
  ControlStateProbe& character(const std::string& name) {
    return InScene<ControlStateProbe>(kStart, name);
  }
  void FinishIntro() {
    auto& intro = InScene<PlayableDirector>(kStart, "CutsceneRig/Intro");
    ASSERT_TRUE(world.RunUntil([&] { return intro.state() == DirectorState::Playing; }, 600));
    ASSERT_TRUE(world.RunUntil([&] { return intro.state() == DirectorState::Stopped; }, 600));
  }
};

TEST(LevelTransitionSceneTest, TheIntroHoldsTheCharactersAndHandsThemToThePlayer) {
  StartedLevel level;
  auto& intro = InScene<PlayableDirector>(kStart, "CutsceneRig/Intro");
  ASSERT_TRUE(level.world.RunUntil([&] { return intro.state() == DirectorState::Playing; }, 600));
  level.world.RunFor(0.5);
  EXPECT_EQ(level.character("Crane").controlState(), ControlState::Cutscene);
  EXPECT_EQ(level.character("Mouse").controlState(), ControlState::Cutscene);
  EXPECT_EQ(InScene<VirtualCamera>(kStart, "LevelCam").Priority, 10);
  level.FinishIntro();
  EXPECT_EQ(level.character("Crane").controlState(), ControlState::Normal);
  EXPECT_EQ(level.character("Mouse").controlState(), ControlState::Normal);
}

TEST(LevelTransitionSceneTest, ReachingTheGoalCarriesTheMouseThroughTheHoleIntoTheNextLevel) {
  StartedLevel level;
  level.FinishIntro();
  auto& transition = level.transition();
  GameObject& mouse = InScene<ControlStateProbe>(kStart, "Mouse").gameObject();
  InScene<SimpleProgressTrigger>(kStart, "Goal").Trigger();
  auto& outro = InScene<PlayableDirector>(kStart, "CutsceneRig/Outro");
  EXPECT_EQ(outro.state(), DirectorState::Playing);

  ASSERT_TRUE(level.world.RunUntil([&] { return transition.transitionStarted(); }, 120));
  EXPECT_EQ(level.character("Crane").controlState(), ControlState::Cutscene);
  EXPECT_FALSE(mouse.GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(level.rig.loader->CurrentLevelIndex(), 1);
  EXPECT_EQ(GameProgressManager::MaxLevelReached()[1], 1);
  ASSERT_TRUE(level.world.RunUntil([&] { return transition.mouseJumpStarted; }, 600));
  EXPECT_TRUE(level.world.Logged("delay timeline with"));

  ASSERT_TRUE(level.world.RunUntil([] { return LoadedScene(kStart) == nullptr; }, 600));
  EXPECT_NE(LoadedScene(kNext), nullptr);
  EXPECT_TRUE(level.world.Logged("UnloadCurrentLevel: Unloading unused assets"));
  ExpectColor(level.rig.camera->backgroundColor, kNextSky);
  // The next level's own camera takes over where the arrival put the camera.
  level.world.RunFor(3);
  ExpectNear(level.rig.camera->transform().position(), kNextStart);
  ExpectColor(level.rig.camera->backgroundColor, kNextSky);
}

TEST(LevelTransitionSceneTest, TheArrivalPlacesTheCameraAtTheNextStartOverTheNextSky) {
  StartedLevel level;
  auto& transition = level.transition();
  ExpectNear(transition.nextCamPosition(), kNextStart);
  ExpectColor(transition.nextSkyColor(), kNextSky);
  transition.controlledByTimeline = true;
  transition.UnloadCurrentLevel();
  ExpectNear(level.rig.camera->transform().position(), kNextStart);
  ExpectColor(level.rig.camera->backgroundColor, kNextSky);
  EXPECT_EQ(transition.Cam_InsideMousehole->Priority, LevelTransitionManager::kInsideHolePriority);
  EXPECT_TRUE(level.world.RunUntil([] { return LoadedScene(kStart) == nullptr; }, 10));
}

TEST(LevelTransitionSceneTest, WithoutTheAutomaticJumpTheMouseWaitsForTheCutscene) {
  StartedLevel level;
  level.FinishIntro();
  auto& transition = level.transition();
  transition.startMouseJumpAutomatic = false;
  Transform& mouse = InScene<ControlStateProbe>(kStart, "Mouse").transform();
  const Vector3 before = mouse.position();
  transition.StartLevelTransition();
  auto& cart = *transition.Cam_InsideMousehole->GetDollyCart();
  ASSERT_TRUE(level.world.RunUntil([&] { return cart.m_Speed > 0; }, 300)) << "the camera dives";
  EXPECT_FALSE(transition.mouseJumpStarted);
  ExpectNear(mouse.position(), before);
  transition.StartMouseJump();
  level.world.RunFor(0.5);
  EXPECT_GT(mouse.position().x, before.x) << "jumping towards the hole";
}

// The rig's upright follower must not hold the mouse straight while it turns into the hole.
TEST(LevelTransitionSceneTest, TheJumpingMouseTurnsAndShrinksIntoTheHole) {
  StartedLevel level;
  level.FinishIntro();
  auto& transition = level.transition();
  transition.startMouseJumpAutomatic = false;
  transition.controlledByTimeline = true;
  Transform& rig = *InScene<ControlStateProbe>(kStart, "Mouse").transform().Find("mouse_rig");
  transition.StartMouseJump();
  level.world.RunFor(1.5);
  ExpectNear(rig.localScale(), {0.4f, 0.4f, 0.4f});
  const Quaternion turned = math::EulerToQuaternion({5, 180, -80});
  EXPECT_LT(std::abs(glm::dot(rig.rotation(), turned)), 0.999f) << "still turning";
  EXPECT_GT(std::abs(glm::dot(rig.rotation(), turned)), 0.5f) << "well on the way";
  level.world.RunFor(3.2);
  EXPECT_GT(std::abs(glm::dot(rig.rotation(), turned)), 0.999f);
  EXPECT_TRUE(level.world.Logged("mouse deactivated"));
  EXPECT_FALSE(rig.gameObject().activeInHierarchy());
}

TEST(LevelTransitionSceneTest, ControlledByTheCutsceneNothingHappensByItself) {
  StartedLevel level;
  level.FinishIntro();
  auto& transition = level.transition();
  transition.controlledByTimeline = true;
  transition.StartLevelTransition();
  EXPECT_EQ(transition.Cam_InsideMousehole->Priority, 0);
  ASSERT_TRUE(level.world.RunUntil([] { return LoadedScene(kNext) != nullptr; }, 60));
  level.world.RunFor(4);
  EXPECT_NE(LoadedScene(kStart), nullptr);
  EXPECT_FALSE(transition.mouseJumpStarted);
  transition.UnloadCurrentLevel();
  EXPECT_TRUE(level.world.RunUntil([] { return LoadedScene(kStart) == nullptr; }, 10));
}

TEST(LevelTransitionSceneTest, WithoutACameraBrainTheTransitionStillArrives) {
  StartedLevel level;
  level.FinishIntro();
  DestroyNow(level.rig.brain);
  level.world.RunFrames(1);
  auto& transition = level.transition();
  transition.StartLevelTransition();
  EXPECT_TRUE(level.world.RunUntil([&] { return transition.mouseJumpStarted; }, 10));
  ASSERT_TRUE(level.world.RunUntil([] { return LoadedScene(kStart) == nullptr; }, 300));
  ExpectNear(level.rig.camera->transform().position(), kNextStart);
  ExpectColor(level.rig.camera->backgroundColor, kNextSky);
}

// The dead end has no camera of its own either, so the camera cuts into the hole.
TEST(LevelTransitionSceneTest, AFollowingLevelWithoutDataStillTransitionsWithTheCameraAtTheOrigin) {
  FixtureContent content;
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterLevelProbes}}};
  PersistentRig rig(world, {"T01_003_FixtureDeadEnd", "T01_004_FixtureBare"});
  const Color skyBefore = rig.camera->backgroundColor;
  rig.loader->LoadLevel(0, 1);
  ASSERT_TRUE(world.RunUntil([] { return LoadedScene("T01_003_FixtureDeadEnd") != nullptr; }));
  world.RunFrames(1);
  EXPECT_EQ(world.LogCount("LevelTransitionManager failed to find next camera!"), 1u);
  auto& transition =
      InScene<LevelTransitionManager>("T01_003_FixtureDeadEnd", "CutsceneRig/Mousehole");
  transition.StartLevelTransition();
  ASSERT_TRUE(world.RunUntil([] { return LoadedScene("T01_003_FixtureDeadEnd") == nullptr; }, 600));
  EXPECT_NE(LoadedScene("T01_004_FixtureBare"), nullptr);
  ExpectNear(rig.camera->transform().position(), {0, 0, 0});
  ExpectColor(rig.camera->backgroundColor, skyBefore);
}

// The last level of its list leads nowhere: it looks for no next level's camera, and its way out
// closes the mousehole and hands over to the menu, which leaves no level open.
TEST(LevelTransitionSceneTest, TheLastLevelOfAListEndsTheEpisodeWithoutAnError) {
  FixtureContent content;
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterLevelProbes}}};
  PersistentRig rig(world, {"T01_003_FixtureDeadEnd"});
  world.Create("MainMenu").AddComponent<MainMenuBase>();
  rig.loader->LoadLevel(0, 1);
  ASSERT_TRUE(world.RunUntil([] { return LoadedScene("T01_003_FixtureDeadEnd") != nullptr; }));
  world.RunFrames(1);
  EXPECT_EQ(world.LogCount("LevelTransitionManager failed to find next camera!"), 0u);
  InScene<LevelTransitionManager>("T01_003_FixtureDeadEnd", "CutsceneRig/Mousehole")
      .StartLevelTransition();
  ASSERT_TRUE(world.RunUntil([] { return LoadedScene("T01_003_FixtureDeadEnd") == nullptr; }, 600));
  EXPECT_TRUE(MainMenuBase::Instance()->justFinishedEpisode);
  EXPECT_EQ(MainMenuBase::Instance()->currentMenuState, MenuState::ChooseStory);
}

TEST(LevelTransitionSceneTest, ThePreviewShowsTheNextLevelsSky) {
  StartedLevel level;
  level.world.RunFrames(1);
  auto& getter = InScene<NextLevelGetter>(kStart, "Preview");
  EXPECT_EQ(getter.nextSceneName, kNext);
  ExpectNear(getter.nextCamPosition, kNextStart);
  ExpectColor(getter.NextLevel_BackgroundSky->color, kNextSky);
  ExpectColor(getter.NextLevel_MouseHole->color, kNextSky);
  InScene<SetupNextLevelColor>(kStart, "Preview").ChangeMainColor();
  ExpectColor(level.rig.camera->backgroundColor, kNextSky);
}

TEST(LevelTransitionSceneTest, HoldingFSkipsTheIntroAndStillHandsTheCharactersOver) {
  StartedLevel level;
  auto& intro = InScene<PlayableDirector>(kStart, "CutsceneRig/Intro");
  ASSERT_TRUE(level.world.RunUntil([&] { return intro.state() == DirectorState::Playing; }, 600));
  level.world.RunFrames(1);
  level.world.KeyDown(KeyCode::F);
  level.world.RunFrames(2);
  EXPECT_DOUBLE_EQ(intro.GetSpeed(), 10);
  ASSERT_TRUE(level.world.RunUntil([&] { return intro.state() == DirectorState::Stopped; }, 30))
      << "2.5 s of cutscene in a fraction of that";
  level.world.KeyUp(KeyCode::F);
  EXPECT_EQ(level.character("Crane").controlState(), ControlState::Normal);
  EXPECT_EQ(level.character("Mouse").controlState(), ControlState::Normal);
}

struct LevelControlCase {
  const char* what;
  const char* clip;
};

class LevelControlClipTest : public ::testing::TestWithParam<LevelControlCase> {};

TEST_P(LevelControlClipTest, ALevelControlClipLoadsALevelWhenItStarts) {
  StartedLevel level;
  GameObject& holder = level.world.Create("LevelCutscene");
  holder.SetActive(false);
  auto& director = holder.AddComponent<PlayableDirector>();
  auto data = ParseJson(std::string(R"({ "duration": 2, "tracks": [ { "type": "LevelControlTrack",
      "clips": [ { "start": 0.5, "duration": 0.5, )") +
                        GetParam().clip + " } ] } ] }");
  LoadContext ctx("level control");
  director.SetPlayableAsset(TimelineAsset::FromJson(*data, ctx));
  ASSERT_EQ(ctx.errorCount(), 0);
  holder.SetActive(true);
  director.Play();
  level.world.RunFor(0.3);
  EXPECT_EQ(level.rig.loader->CurrentLevelIndex(), 0);
  level.world.RunFor(0.5);
  EXPECT_EQ(level.rig.loader->CurrentLevelIndex(), 1);
  EXPECT_TRUE(level.world.RunUntil([] { return LoadedScene(kNext) != nullptr; }, 60));
}

INSTANTIATE_TEST_SUITE_P(Clips, LevelControlClipTest,
                         ::testing::Values(LevelControlCase{"Next", R"("nextLevel": true)"},
                                           LevelControlCase{"ByIndex",
                                                            R"("nextLevel": false, "level": 1)"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace velbrook::hoistling
