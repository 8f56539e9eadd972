/*
 * Tests the pieces that dress a level: its ambience, its sky, what is hidden for the win scene and
 * the mouse's run to its exit. Each test builds the objects in code, wires their references by
 * hand and runs simulated time where the result develops gradually. The exit run is the most
 * involved: a timeline parsed from JSON is given to a director, the exit component rewrites the
 * curves inside it, and the helpers read those curves back from the director's own asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequencer/AnimationTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/levels/BackgroundFader.h"
#include "game/levels/LevelLoadAmbience.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/MouseholeExit.h"
#include "game/levels/TimelineReferences.h"
#include "game/levels/WinTimelineController.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

TEST(LevelPresentationSceneTest, EveryLevelLoadRestartsTheAmbienceAtFullVolumeThenItFades) {
  test::GameTestWorld world;
  auto& loader = world.CreateWith<LevelLoader>("LevelLoader");
  GameObject& holder = world.Create("Ambience");
  auto& source = holder.AddComponent<AudioSource>();
  source.playOnAwake = false;
  auto& ambience = holder.AddComponent<LevelLoadAmbience>();
  ambience.ambienceSource = &source;
  ambience.fadeOutSpeed = 0.5f;
  // 48000 * 60 samples at 48000 per second make clips of 60 s, so the source cannot run out of
  // sound in the 14 s before it is checked to be still playing.
  for (const char* name : {"wind", "birds", "rain"})
    ambience.clips.push_back(AudioClip::Create(name, 48000 * 60, 1, 48000));
  world.RunFrames(1);
  auto isOneOfTheClips = [&] {
    return std::find(ambience.clips.begin(), ambience.clips.end(), source.clip) !=
           ambience.clips.end();
  };

  loader.OnLevelLoadBegin.Invoke();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(isOneOfTheClips());
  // The steps bracket the fade: full volume at 9.5 s, partly down at 11 s, silent by 14 s.
  world.RunFor(9.5);
  EXPECT_FLOAT_EQ(source.volume, 1);
  world.RunFor(1.5);
  EXPECT_LT(source.volume, 1);
  EXPECT_GT(source.volume, 0);
  world.RunFor(3);
  EXPECT_FLOAT_EQ(source.volume, 0);
  EXPECT_TRUE(source.isPlaying()) << "the clip goes on silently";

  loader.OnLevelLoadBegin.Invoke();
  EXPECT_FLOAT_EQ(source.volume, 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(isOneOfTheClips());
  // Ends 23.5 s after the first load and 9.5 s after the second: full volume then means the wait
  // is counted from the latest load.
  world.RunFor(9.5);
  EXPECT_FLOAT_EQ(source.volume, 1) << "the first load's fade does not go on";
}

TEST(LevelPresentationSceneTest, TheSkyFadesToItsNewColourOnceAsked) {
  test::GameTestWorld world;
  GameObject& sky = world.Create("Sky");
  auto& renderer = sky.AddComponent<SpriteRenderer>();
  renderer.color = {0, 0, 1, 1};
  auto& fader = sky.AddComponent<BackgroundFader>();
  fader.backgroundSky = &renderer;
  // Channels here run from 0 to 255 while the renderer's run from 0 to 1, so a red of 255 is
  // expected to end as 1.
  fader.newColorForSky = {255, 0, 0, 255};
  world.RunFor(1);
  EXPECT_EQ(renderer.color, (Color{0, 0, 1, 1})) << "nothing before it is asked";
  fader.FadeColor();
  EXPECT_TRUE(world.Logged("fading color"));
  world.RunFrames(1);
  // Between them the two bounds rule out both no change and a jump to the new colour in the first
  // frame.
  EXPECT_GT(renderer.color.r, 0);
  EXPECT_LT(renderer.color.r, 0.1f);
  world.RunFor(8);
  EXPECT_NEAR(renderer.color.r, 1, 1e-3f);
  EXPECT_NEAR(renderer.color.b, 0, 1e-3f);
}

TEST(LevelPresentationSceneTest, TheWinControllerHidesWhatItsReferencesName) {
  test::GameTestWorld world;
  GameObject& background = world.Create("Background");
  GameObject& colliders = world.Create("Colliders");
  GameObject& blockers = world.Create("Blockers");
  GameObject& rig = world.Create("CutsceneRig");
  auto& references = rig.AddComponent<TimelineReferences>();
  references.background = &background;
  references.Colliders = &colliders;
  references.BlockerHolder = &blockers;
  auto& controller = rig.AddComponent<WinTimelineController>();
  controller.timelineReferences = &references;
  world.RunFrames(1);
  controller.DeactivateColliderBlocker();
  EXPECT_FALSE(colliders.activeSelf());
  EXPECT_FALSE(blockers.activeSelf());
  EXPECT_TRUE(background.activeSelf());
  controller.DeactivateBackground();
  EXPECT_FALSE(background.activeSelf());
}

// Builds a one-second run that animates y alone and holds it at 5, a value neither end of the real
// run uses, so it is plain afterwards whether the curves were rewritten.
std::shared_ptr<TimelineAsset> ExitRun() {
  auto data = ParseJson(R"({ "duration": 1, "tracks": [
    { "type": "GroupTrack", "name": "OverridePosition", "children": [
      { "type": "AnimationTrack", "name": "Run", "clips": [
        { "start": 0, "duration": 1, "curves": [
          { "path": "", "property": "localPosition.y", "curve": [[0, 5], [1, 5]] } ] } ] } ] } ] })");
  LoadContext ctx("exit run");
  auto timeline = TimelineAsset::FromJson(*data, ctx);
  EXPECT_EQ(ctx.errorCount(), 0);
  return timeline;
}

// Follows the director to its asset and into the clip the track plays, so a change made by the
// exit component shows up here. The track must exist and hold at least one clip.
AnimationClip& RunCurves(const PlayableDirector& director) {
  TrackAsset* run = director.playableAsset()->FindTrack("OverridePosition/Run");
  return run->clips().front()->GetAsset<AnimationPlayableAsset>()->EnsureClip();
}

float KeyAt(const AnimationClip& clip, const std::string& property, float time) {
  for (const CurveBinding& b : clip.curves()) {
    if (b.property == property) return b.curve.Evaluate(time);
  }
  ADD_FAILURE() << "no curve for " << property;
  return 0;
}

TEST(LevelPresentationSceneTest, TheExitRunIsPointedFromTheMouseToTheMousehole) {
  test::GameTestWorld world;
  GameObject& mouse = world.Create("Mouse");
  mouse.SetTag("Mouse");
  mouse.transform().SetPosition({-3, -2, 0.5f});
  GameObject& hole = world.Create("Hole");
  hole.SetTag("MouseholeExit");
  hole.transform().SetPosition({6, 1, 4});
  GameObject& rig = world.Create("Outro");
  // Kept inactive until the director is assigned, because activation alone, with no frame run,
  // already binds the mouse to the track.
  rig.SetActive(false);
  auto& director = rig.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(ExitRun());
  auto& exit = rig.AddComponent<MouseholeExit>();
  exit.playableDirector = &director;
  rig.SetActive(true);
  EXPECT_EQ(director.GetGenericBinding(director.playableAsset()->FindTrack("OverridePosition/Run")),
            &mouse);

  exit.MoveToMousehole();
  AnimationClip& curves = RunCurves(director);
  // The asset came with the y curve; the x and z curves are added by the call.
  EXPECT_EQ(curves.curves().size(), 3u);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.x", 0), -3);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.y", 0), -2);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.x", 1), 6);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.y", 1), 1);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.z", 1), 0.5f) << "the mouse keeps its depth";

  director.Play();
  // Half a second past the end of the run, so the mouse must also keep the place it reached.
  world.RunFor(1.5);
  EXPECT_NEAR(mouse.transform().position().x, 6, 1e-3f);
  EXPECT_NEAR(mouse.transform().position().y, 1, 1e-3f);
}

TEST(LevelPresentationSceneTest, WithoutAMouseholeTheExitRunKeepsItsOwnCurves) {
  test::GameTestWorld world;
  GameObject& mouse = world.Create("Mouse");
  mouse.SetTag("Mouse");
  GameObject& rig = world.Create("Outro");
  auto& director = rig.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(ExitRun());
  auto& exit = rig.AddComponent<MouseholeExit>();
  exit.playableDirector = &director;
  exit.MoveToMousehole();
  EXPECT_TRUE(world.Logged("could not find object with 'MouseholeExit' tag, so can't move to it"));
  AnimationClip& curves = RunCurves(director);
  ASSERT_EQ(curves.curves().size(), 1u);
  EXPECT_FLOAT_EQ(KeyAt(curves, "localPosition.y", 0.5f), 5);
}

}  // namespace
}  // namespace velbrook::hoistling
