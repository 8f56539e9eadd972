/*
 * Exercises the flippable kinds one at a time, then a flipper over several of them. A test makes
 * an object, sets its fields and runs a frame; on that first frame the object registers with the
 * loader's current flipper and usually goes to its folded pose, so settings that shape the start
 * have to be in place before it. FlipUp and FlipDown then start the change, and pose, sounds and
 * events are checked as simulated time passes. The last two tests call the flipper directly, since
 * the fixture keeps its object inactive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/files/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SFXSoundList.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectFlipper.h"
#include "game/levels/flippable/FlipUpDownBasic.h"
#include "game/levels/flippable/FlipUpDownHide.h"
#include "game/levels/flippable/FlipUpDownMove.h"
#include "game/levels/flippable/FlippableBackground.h"
#include "game/levels/flippable/FlippableBackgroundMenu.h"
#include "game/levels/flippable/FlippableCharacter.h"
#include "game/levels/flippable/FlippableDeactivator.h"
#include "game/levels/flippable/FlippableMove.h"
#include "game/levels/flippable/FlippableZoom.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Degrees between two rotations.
float AngleBetween(Quaternion a, Quaternion b) {
  // The dot product of two unit quaternions is the cosine of half the angle: 0.5 gives 2 * 60 =
  // 120 degrees. abs is needed because q and -q are the same rotation, and min keeps a rounding
  // result just above 1 from turning acos into NaN.
  float d = std::min(1.0f, std::abs(glm::dot(a, b)));
  return 2 * std::acos(d) * math::kRad2Deg;
}

Quaternion Euler(float x, float y, float z) {
  return math::EulerToQuaternion({x, y, z});
}

// A level loader, the current level's flipper (kept inactive, so the test drives the sweep
// itself) and the project's audio manager, whose effects are written down as they start.
class FlippableSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(world.LoadFixtureScene("audio/audio_manager"), nullptr);
    AudioSystem::Get().voiceStarted.AddListener(
        [this](AudioSource*, AudioClip* clip) { sounds.push_back(clip->name()); });
    loader = &world.CreateWith<LevelLoader>("LevelLoader");
    GameObject& level = world.Create("Level");
    level.SetActive(false);
    flipper = &level.AddComponent<LevelObjectFlipper>();
    loader->setCurrentFlipper(flipper);
  }

  // The object is active and its component attached, but no frame has run yet, so the caller can
  // still set fields before registration.
  template <class T>
  T& Make(const std::string& name, Vector3 position = {2, 0, 0}) {
    GameObject& g = world.Create(name);
    g.transform().SetPosition(position);
    return g.AddComponent<T>();
  }

  // A flippable on an object that has a body already, as scene data builds it.
  template <class T>
  T& MakeWithBody(const std::string& name, Vector3 position = {2, 0, 0}) {
    GameObject& g = world.Create(name);
    g.transform().SetPosition(position);
    g.AddComponent<Rigidbody2D>();
    return g.AddComponent<T>();
  }

  // Runs frames for `seconds` and gives back the largest value `probe` took meanwhile.
  float MaxWhileRunning(double seconds, const std::function<float()>& probe) {
    float best = probe();
    // 60 frames make a second. Adding 0.5 rounds to the nearest frame, so a product just below a
    // whole number does not lose one: 17.9999 still gives 18.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      world.RunFrames(1);
      best = std::max(best, probe());
    }
    return best;
  }

  std::vector<std::string> sounds;
  GameTestWorld world;
  LevelLoader* loader = nullptr;
  LevelObjectFlipper* flipper = nullptr;
};

TEST_F(FlippableSceneTest, RegistersOnItsFirstFrameOnceALoaderExistsWithTheLoadersDurations) {
  // The fixture's loader goes first, so the prop's early frames find none and it has to wait,
  // still standing.
  DestroyNow(&loader->gameObject());
  auto& prop = Make<FlipUpDownBasic>("Prop");
  world.RunFrames(2);
  EXPECT_FALSE(prop.isInitialized);
  EXPECT_TRUE(prop.gameObject().activeSelf());

  loader = &world.CreateWith<LevelLoader>("LevelLoader");
  loader->flipObjDurationUp = 0.2f;
  loader->flipObjDurationDown = 0.5f;
  loader->setCurrentFlipper(flipper);
  world.RunFrames(1);
  EXPECT_TRUE(prop.isInitialized);
  EXPECT_FLOAT_EQ(prop.flipDurationUp, 0.2f);
  EXPECT_FLOAT_EQ(prop.flipDurationDown, 0.5f);
  // The default position has x = 2, which puts the prop on the right-hand list.
  ASSERT_EQ(flipper->flippableObjectsRight.size(), 1u);
  EXPECT_EQ(flipper->flippableObjectsRight[0].get(), &prop);

  DestroyNow(&prop.gameObject());
  EXPECT_TRUE(flipper->flippableObjectsRight.empty());
}

TEST_F(FlippableSceneTest, BasicPropLiesFoldedAndSwingsUpOvershootingThenDownEasingIn) {
  auto& prop = Make<FlipUpDownBasic>("Prop");
  // A standing pose tilted by 10 degrees shows that the prop returns to its own pose, not to no
  // rotation at all. The folded pose replaces the tilt instead of adding to it: it is 160 degrees
  // about x alone.
  prop.transform().SetRotation(Euler(0, 0, 10));
  Quaternion standing = prop.transform().rotation();
  world.RunFrames(1);
  EXPECT_FALSE(prop.flippedUp);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  EXPECT_LT(AngleBetween(prop.transform().rotation(), Euler(160, 0, 0)), 0.01f);

  prop.FlipUp();
  EXPECT_TRUE(prop.flippedUp);
  EXPECT_TRUE(prop.gameObject().activeSelf());
  Quaternion down = Euler(160, 0, 0);
  float widest =
      MaxWhileRunning(0.5, [&] { return AngleBetween(prop.transform().rotation(), down); });
  EXPECT_GT(widest, AngleBetween(standing, down) + 2) << "out back swings past the standing pose";
  EXPECT_LT(AngleBetween(prop.transform().rotation(), standing), 0.01f);

  prop.FlipDown();
  EXPECT_FALSE(prop.flippedUp);
  float whole = AngleBetween(standing, down);
  world.RunFrames(10);  // about half of 0.35 s
  // Ten frames are 0.167 s, 0.48 of the 0.35 s flip. In sine has then covered 1 - cos(0.48 * 90
  // degrees), about 0.27, which passes the 0.38 limit; a linear flip would be at 0.48 and fail.
  EXPECT_LT(AngleBetween(prop.transform().rotation(), standing), 0.38f * whole) << "in sine";
  EXPECT_TRUE(prop.gameObject().activeSelf());
  world.RunFor(0.3);
  EXPECT_LT(AngleBetween(prop.transform().rotation(), down), 0.01f);
  EXPECT_FALSE(prop.gameObject().activeSelf());

  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_basic_up", "flip_basic_down"}));
}

TEST_F(FlippableSceneTest, SmallObjectsPlayTheSmallSoundsAndOverridesWin) {
  auto& small = Make<FlipUpDownBasic>("Small");
  small.bigSize = false;
  auto& custom = Make<FlipUpDownBasic>("Custom");
  // The override covers the way up alone, so this prop still folds with the standard big sound.
  custom.overrideFlipUpSound = Assets::Load<SFXSoundList>("audio/button_click");
  world.RunFrames(1);

  small.FlipUp();
  custom.FlipUp();
  world.RunFor(0.4);
  small.FlipDown();
  custom.FlipDown();
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_basicsmall_up", "ui_click",
                                              "flip_basicsmall_down", "flip_basic_down"}));
}

TEST_F(FlippableSceneTest, MovingPropRisesAndTurnsLinearlyAndGoesBackBelowItsStandingPlace) {
  auto& prop = Make<FlipUpDownMove>("Prop", {1, 1, 0});
  world.RunFrames(1);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  // Lowered along its own axes after turning to the folded pose.
  Vector3 folded = Vector3(1, 1, 0) + Euler(160, 0, 0) * Vector3(0, -2, 0);
  // Turned by 160 degrees about x, the step of -2 along y comes out as 2 * 0.94 = 1.88 upwards, so
  // the prop waits near y = 2.88, above its standing place.
  EXPECT_NEAR(glm::distance(prop.transform().position(), folded), 0, 1e-4);

  prop.FlipUp();
  world.RunFrames(10);
  float done = 1 - glm::distance(prop.transform().position(), Vector3(1, 1, 0)) /
                       glm::distance(folded, Vector3(1, 1, 0));
  EXPECT_NEAR(done, 0.5f, 0.1f) << "linear";
  world.RunFor(0.3);
  EXPECT_NEAR(glm::distance(prop.transform().position(), Vector3(1, 1, 0)), 0, 1e-4);
  EXPECT_LT(AngleBetween(prop.transform().rotation(), Quaternion(1, 0, 0, 0)), 0.01f);

  prop.FlipDown();
  world.RunFor(0.4);
  // Going down, the 2 units come straight off y, 1 - 2 = -1, so the prop ends somewhere other than
  // where it waited before the flip.
  EXPECT_NEAR(glm::distance(prop.transform().position(), Vector3(1, -1, 0)), 0, 1e-4);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_move_up", "flip_move_down"}));
}

TEST_F(FlippableSceneTest, HidingPropShowsAtOnceUnlessStartHiddenAndRaisesItsEvents) {
  auto& shown = Make<FlipUpDownHide>("Shown");
  auto& secret = Make<FlipUpDownHide>("Secret");
  secret.startHidden = true;
  std::vector<std::string> events;
  shown.OnFlippedUp.AddListener([&] { events.push_back("up"); });
  shown.OnFlippingDown.AddListener([&] {
    // Records whether the object is still active when the event arrives, which shows that it is
    // raised before the object is hidden.
    events.push_back(shown.gameObject().activeSelf() ? "down while shown" : "down when hidden");
  });
  world.RunFrames(1);
  EXPECT_FALSE(shown.gameObject().activeSelf());

  // No frame runs between these calls and the checks, so the change has to happen inside FlipUp
  // and FlipDown themselves.
  shown.FlipUp();
  secret.FlipUp();
  EXPECT_TRUE(shown.gameObject().activeSelf());
  EXPECT_FALSE(secret.gameObject().activeSelf());
  EXPECT_TRUE(secret.flippedUp);

  shown.FlipDown();
  EXPECT_FALSE(shown.gameObject().activeSelf());
  EXPECT_FALSE(shown.flippedUp);
  EXPECT_EQ(events, (std::vector<std::string>{"up", "down while shown"}));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FlippableSceneTest, SlidingPropArrivesBeforeSayingSoAndSlidesOnFromWhereItIs) {
  auto& prop = Make<FlippableMove>("Prop", {3, 2, 0});
  // An offset from the standing place, not a position: (3, 2) and (0, -4) give a waiting place of
  // (3, -2).
  prop.downPosition = {0, -4, 0};
  int arrived = 0;
  prop.OnFlippedUp.AddListener([&] { ++arrived; });
  world.RunFrames(1);
  EXPECT_NEAR(glm::distance(prop.transform().position(), Vector3(3, -2, 0)), 0, 1e-4);
  EXPECT_FALSE(prop.gameObject().activeSelf());

  prop.FlipUp();
  world.RunFrames(10);
  EXPECT_EQ(arrived, 0);
  world.RunFor(0.3);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(glm::distance(prop.transform().position(), Vector3(3, 2, 0)), 0, 1e-4);

  prop.transform().SetPosition({3, 5, 0});  // pushed somewhere while standing
  int leaving = 0;
  prop.OnFlippingDown.AddListener([&] { ++leaving; });
  prop.FlipDown();
  EXPECT_EQ(leaving, 1);
  world.RunFor(0.4);
  // Measured from where the prop is now, 5 - 4 = 1. Folding to the remembered place would have
  // ended at -2.
  EXPECT_NEAR(glm::distance(prop.transform().position(), Vector3(3, 1, 0)), 0, 1e-4);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_move_up", "flip_move_down"}));
}

TEST_F(FlippableSceneTest, ZoomingPropGrowsWithAnElasticOvershootThenWakesItsBody) {
  auto& prop = MakeWithBody<FlippableZoom>("Crate");
  prop.transform().SetLocalScale({2, 2, 1});
  auto& body = *prop.GetComponent<Rigidbody2D>();
  auto& animator = prop.gameObject().AddComponent<Animator>();
  // Switched off by hand, so finding it enabled later proves that the flip turned it on.
  animator.SetEnabled(false);
  int grown = 0;
  prop.OnFlippedUp.AddListener([&] { ++grown; });
  world.RunFrames(1);
  EXPECT_FALSE(body.simulated());
  EXPECT_EQ(prop.transform().localScale(), Vector3(0, 0, 0));
  EXPECT_FALSE(prop.gameObject().activeSelf());

  prop.FlipUp();
  // The 0.3 s end before the growth does: the scale has already shot past 2, yet the body still
  // sleeps and no event has come. The next 0.1 s completes it.
  float biggest = MaxWhileRunning(0.3, [&] { return prop.transform().localScale().x; });
  EXPECT_GT(biggest, 2.1f) << "out elastic";
  EXPECT_FALSE(body.simulated());
  EXPECT_EQ(grown, 0);
  world.RunFor(0.1);
  EXPECT_NEAR(prop.transform().localScale().x, 2, 1e-4);
  EXPECT_TRUE(body.simulated());
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(grown, 1);

  prop.FlipDown();
  EXPECT_FALSE(animator.enabled());
  // An in-back ease first swells a little past the full scale of 2 before shrinking to nothing.
  biggest = MaxWhileRunning(0.4, [&] { return prop.transform().localScale().x; });
  EXPECT_GT(biggest, 2.02f) << "in back";
  EXPECT_EQ(prop.transform().localScale().x, 0);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_zoom_up", "flip_zoom_down"}));
}

TEST_F(FlippableSceneTest, ZoomingPropThatStartsHiddenStaysHiddenButCountsAsStanding) {
  auto& prop = Make<FlippableZoom>("Secret");
  prop.startHidden = true;
  prop.bigSize = false;
  world.RunFrames(1);

  prop.FlipUp();
  world.RunFor(0.4);
  EXPECT_TRUE(prop.flippedUp);
  EXPECT_FALSE(prop.gameObject().activeSelf());
  // Hidden but at full scale, so whatever activates it later finds it at its proper size.
  EXPECT_EQ(prop.transform().localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FlippableSceneTest, CharacterStandsFromTheStartAndShrinksAwayWithoutASound) {
  auto& mouse = Make<FlippableCharacter>("Mouse");
  auto& animator = mouse.gameObject().AddComponent<Animator>();
  int leaving = 0;
  mouse.OnFlippingDown.AddListener([&] { ++leaving; });
  world.RunFrames(1);
  EXPECT_TRUE(mouse.flippedUp);
  EXPECT_TRUE(mouse.gameObject().activeSelf());

  mouse.FlipDown();
  EXPECT_FALSE(animator.enabled());
  EXPECT_EQ(leaving, 1);
  float biggest = MaxWhileRunning(0.4, [&] { return mouse.transform().localScale().x; });
  EXPECT_GT(biggest, 1.02f) << "in back";
  EXPECT_FALSE(mouse.gameObject().activeSelf());
  EXPECT_FALSE(mouse.flippedUp);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FlippableSceneTest, DeactivatorSwitchesCollidersAsConfigured) {
  auto& blocker = Make<FlippableDeactivator>("Blocker");
  auto& wall = blocker.gameObject().AddComponent<BoxCollider2D>();
  blocker.colliders = {&wall, nullptr};
  // With this flag the wall is switched off at registration and comes back at FlipUp.
  blocker.deactivateOnFlipIn = true;
  world.RunFrames(1);
  EXPECT_FALSE(wall.enabled());
  EXPECT_FALSE(blocker.flippedUp);

  blocker.FlipUp();
  EXPECT_TRUE(wall.enabled());
  blocker.FlipDown();
  EXPECT_TRUE(wall.enabled());
  blocker.deactivateOnFlipOut = true;
  // A second FlipDown with no FlipUp between still acts, so the flag set just before takes effect.
  blocker.FlipDown();
  EXPECT_FALSE(wall.enabled());
  EXPECT_FALSE(blocker.flippedUp);
}

class FlippableBackgroundSceneTest : public FlippableSceneTest {
 protected:
  // Sky, hills and bushes are wired before the first frame. Another call points skySprite, back
  // and front at the newer scenery, so a test with two of them must save what it needs in between.
  // The null entry is there for the warning about empty elements.
  template <class T = FlippableBackground>
  T& Scenery(SkyFlipType type) {
    T& scenery = Make<T>("Scenery", {0, 0, 0});
    scenery.skyFlipType = type;
    GameObject& sky = world.Create("Sky", &scenery.gameObject());
    skySprite = &sky.AddComponent<SpriteRenderer>();
    skySprite->color = {0.2f, 0.4f, 0.9f, 1};
    back = &world.Create("Hills").transform();
    back->SetPosition({0, 1, 0});
    front = &world.Create("Bushes").transform();
    front->SetPosition({0, -3, 0});
    scenery.backgroundSky = skySprite;
    scenery.backgroundEnvironment = {back, nullptr};
    scenery.foregroundEnvironment = {front};
    return scenery;
  }

  SpriteRenderer* skySprite = nullptr;
  Transform* back = nullptr;
  Transform* front = nullptr;
};

TEST_F(FlippableBackgroundSceneTest, SceneryWaitsBelowAndRisesWhileTheSkyFadesIn) {
  auto& scenery = Scenery(SkyFlipType::FADE);
  world.RunFrames(1);
  EXPECT_FALSE(scenery.flippedUp);
  EXPECT_TRUE(scenery.gameObject().activeSelf());
  EXPECT_EQ(skySprite->color, Color::Clear());
  EXPECT_EQ(skySprite->sortingOrder, -20);
  // Scenery waits below its standing height by a fixed drop: 1 - 60 = -59 for the background, -3 -
  // 40 = -43 for the foreground.
  EXPECT_FLOAT_EQ(back->position().y, 1 - 60);
  EXPECT_FLOAT_EQ(front->position().y, -3 - 40);
  EXPECT_TRUE(world.Logged(
      "A backgroundEnvironment element was null, either fix the missing ref or delete the empty "
      "array element"));

  scenery.FlipUp();
  EXPECT_TRUE(scenery.flippedUp);
  // The blue is back at once and the alpha is still near zero, so the fade runs on alpha and not
  // through the colours.
  EXPECT_FLOAT_EQ(skySprite->color.b, 0.9f);
  EXPECT_LT(skySprite->color.a, 0.1f);
  world.RunFor(0.45);
  EXPECT_FLOAT_EQ(skySprite->color.a, 1);
  EXPECT_FLOAT_EQ(front->position().y, -3);
  world.RunFor(0.1);
  EXPECT_FLOAT_EQ(back->position().y, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"flip_background_up"});
}

TEST_F(FlippableBackgroundSceneTest, SkyTypesComeInAtOnceOrStayAsTheyAre) {
  auto& normal = Scenery(SkyFlipType::NORMAL);
  SpriteRenderer* normalSky = skySprite;
  auto& instant = Scenery(SkyFlipType::INSTANT);
  SpriteRenderer* instantSky = skySprite;
  world.RunFrames(1);
  EXPECT_EQ(instantSky->color, (Color{0.2f, 0.4f, 0.9f, 1}));

  normal.FlipUp();
  instant.FlipUp();
  // Checked in the same frame as FlipUp, so neither type can be fading.
  EXPECT_EQ(normalSky->color, (Color{0.2f, 0.4f, 0.9f, 1}));
  EXPECT_EQ(instantSky->color, (Color{0.2f, 0.4f, 0.9f, 1}));
}

TEST_F(FlippableBackgroundSceneTest, SceneryFoldsAwayAfterItsDelaysAndOnlyOnceInitialized) {
  auto& scenery = Scenery(SkyFlipType::NORMAL);
  // Before its first frame the scenery is not set up yet, so the call must do nothing, down to not
  // playing the sound.
  scenery.FlipDown();
  EXPECT_TRUE(sounds.empty());
  world.RunFrames(1);
  scenery.FlipUp();
  world.RunFor(0.6);

  scenery.FlipDown();
  EXPECT_FALSE(scenery.flippedUp);
  // 0.6 s falls between the two delays of 0.45 s and 0.65 s, so the foreground is moving while the
  // background has yet to start.
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(back->position().y, 1) << "waits 0.65 s";
  EXPECT_LT(front->position().y, -3) << "went after 0.45 s";
  world.RunFor(0.7);
  // The drops on the way out, 50 and 5, are smaller than the 60 and 40 it waits at before rising.
  EXPECT_FLOAT_EQ(back->position().y, 1 - 50);
  EXPECT_FLOAT_EQ(front->position().y, -3 - 5);
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_background_up", "flip_background_down"}));
}

TEST_F(FlippableBackgroundSceneTest, MenuScenerySetsItselfUpAndNeverJoinsALevel) {
  auto& menu = Scenery<FlippableBackgroundMenu>(SkyFlipType::FADE);
  world.RunFrames(2);
  EXPECT_TRUE(menu.isInitialized);
  EXPECT_FLOAT_EQ(back->position().y, 1 - 60);
  EXPECT_TRUE(flipper->flippableObjectsLeft.empty());
  EXPECT_TRUE(flipper->flippableObjectsRight.empty());
  EXPECT_TRUE(flipper->flippableObjectsImmediate.empty());

  menu.FlipUp();
  // In the menu the fade type shows the sky fully at once, where level scenery starts it near
  // transparent.
  EXPECT_FLOAT_EQ(skySprite->color.a, 1);
}

TEST_F(FlippableSceneTest, InANoFlipsLevelEverythingStandsFromRegistrationAndIsNeverAnimated) {
  // Has to be set before the frame below, since the objects take the flip type when they register.
  flipper->levelFlipType = FlipType::NoFlips;
  auto& basic = Make<FlipUpDownBasic>("Basic", {-2, 0, 0});
  auto& move = Make<FlipUpDownMove>("Move", {3, 0, 0});
  auto& zoom = MakeWithBody<FlippableZoom>("Zoom", {4, 0, 0});
  auto& body = *zoom.GetComponent<Rigidbody2D>();
  auto& slide = Make<FlippableMove>("Slide", {5, 0, 0});
  world.RunFrames(1);

  std::vector<FlippableLevelObject*> all = {&basic, &move, &zoom, &slide};
  for (FlippableLevelObject* o : all) {
    SCOPED_TRACE(o->gameObject().name());
    EXPECT_FALSE(o->enableFlipIn);
    EXPECT_TRUE(o->flippedUp);
    EXPECT_TRUE(o->gameObject().activeSelf());
  }
  EXPECT_EQ(zoom.transform().localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(body.simulated());
  EXPECT_NEAR(glm::distance(move.transform().position(), Vector3(3, 0, 0)), 0, 1e-5);

  // Pushes both sweeps across their whole range from 0 to 2, so an object that still took part
  // would be flipped by one of them.
  for (float progress : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
    flipper->FlipObjectsOut(progress);
    flipper->FlipObjectsIn(progress);
  }
  flipper->FlippingOutBegins();
  flipper->FlippingOutDone();
  flipper->FlippingInDone();
  world.RunFor(0.5);
  for (FlippableLevelObject* o : all) {
    SCOPED_TRACE(o->gameObject().name());
    EXPECT_TRUE(o->flippedUp);
    EXPECT_TRUE(o->gameObject().activeSelf());
  }
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FlippableSceneTest, TheSweepStandsTheNewLevelUpFromRightToLeft) {
  auto& left = Make<FlipUpDownBasic>("Left", {-4, 0, 0});
  auto& right = Make<FlipUpDownBasic>("Right", {4, 0, 0});
  // The small sound marks the right prop, so the order of the sounds is the order of the sweep.
  right.bigSize = false;
  world.RunFrames(1);

  flipper->FlipObjectsIn(1.3f);  // the line at 2.4: only the right one
  EXPECT_TRUE(right.flippedUp);
  EXPECT_FALSE(left.flippedUp);
  flipper->FlipObjectsIn(2.0f);
  EXPECT_TRUE(left.flippedUp);
  EXPECT_EQ(sounds, (std::vector<std::string>{"flip_basicsmall_up", "flip_basic_up"}));

  world.RunFor(0.4);
  flipper->StartingNewLevelLoad();
  flipper->FlipObjectsOut(0.2f);  // the line at 3.6: only the right one lies down
  EXPECT_FALSE(right.flippedUp);
  EXPECT_TRUE(left.flippedUp);
}

}  // namespace
}  // namespace velbrook::hoistling
