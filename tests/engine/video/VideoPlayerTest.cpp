/*
 * Drives VideoPlayer frame by frame to check its states, clock and events, and evaluates VideoClip
 * directly to check keys, frame sequences and error messages. Player tests use a clip without
 * sprites and a mode that needs no camera. The test world advances 1/60 second per frame, and the
 * frame after Play on an unprepared player only prepares it, so n frames leave the time at (n - 1)
 * / 60. Clip tests turn JSON into a clip and ask for the layer states at chosen times.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/files/Assets.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TestWorld;

// A refused clip fails the test with the reader's errors and comes back null, so callers that use
// the clip directly assert it first.
std::shared_ptr<VideoClip> ClipFrom(const char* json) {
  LoadContext ctx("test.video.json");
  auto clip = VideoClip::FromJson(ParseJson(json).value(), ctx);
  EXPECT_TRUE(clip) << ::testing::PrintToString(ctx.errors());
  return clip;
}

// Two seconds of a plain picture: timing needs no sprites.
std::shared_ptr<VideoClip> PlainClip(double seconds = 2.0) {
  // Doubled braces are how fmt writes single ones. The formatted string lives until ClipFrom
  // returns, which is long enough for its c_str().
  return ClipFrom(
      fmt::format(R"({{ "length": {}, "layers": [ {{ "name": "empty" }} ] }})", seconds).c_str());
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  // The default clip is made anew for each call, so players do not share one. The player is
  // returned unprepared and stopped.
  VideoPlayer& NewPlayer(std::shared_ptr<VideoClip> clip = PlainClip()) {
    auto& player = world.Create("Video").AddComponent<VideoPlayer>();
    player.renderMode = VideoRenderMode::APIOnly;
    player.SetClip(std::move(clip));
    return player;
  }
  // Frames run until the condition holds, or -1.
  int FramesUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    // The condition is tested before each frame, so one that already holds gives 0 and the result
    // is the number of frames run since the call. The limit keeps a condition that never holds
    // from hanging the test.
    for (int frames = 0; frames < maxFrames; ++frames) {
      if (condition()) return frames;
      world.RunFrames(1);
    }
    return -1;
  }

  TestWorld world;
};

TEST_F(VideoPlayerTest, PrepareCompletesInTheNextFrame) {
  VideoPlayer& player = NewPlayer();
  int prepared = 0;
  player.prepareCompleted.AddListener([&](VideoPlayer* p) {
    EXPECT_EQ(p, &player);
    ++prepared;
  });
  player.Prepare();
  EXPECT_FALSE(player.isPrepared());
  EXPECT_EQ(prepared, 0);
  world.RunFrames(1);
  EXPECT_TRUE(player.isPrepared());
  EXPECT_EQ(prepared, 1);
  EXPECT_FALSE(player.isPlaying()) << "preparing does not play";
  // Preparing a prepared player must not raise the event again.
  player.Prepare();
  world.RunFrames(2);
  EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, PlayingAnUnpreparedPlayerPreparesItFirst) {
  VideoPlayer& player = NewPlayer();
  // Starts as true so that the check below also fails if the listener is never called.
  bool playingWhenPrepared = true;
  player.prepareCompleted.AddListener(
      [&](VideoPlayer* p) { playingWhenPrepared = p->isPlaying(); });
  player.Play();
  EXPECT_FALSE(player.isPlaying());
  world.RunFrames(1);
  EXPECT_FALSE(playingWhenPrepared);
  EXPECT_TRUE(player.isPlaying());
  // The frame that prepares the player does not advance its clock.
  EXPECT_EQ(player.time(), 0);
}

TEST_F(VideoPlayerTest, TheEndIsReachedAfterTheClipLengthOverTheSpeed) {
  struct Case {
    float speed;
    int frames;
  };
  // Two seconds at 60 frames per second are 120 frames, divided by the speed: 120 / 5 = 24, and
  // half speed doubles them to 240.
  const Case cases[] = {{1, 120}, {2, 60}, {0.5f, 240}, {5, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    VideoPlayer& player = NewPlayer();
    player.playbackSpeed = c.speed;
    int ends = 0;
    player.loopPointReached.AddListener([&](VideoPlayer*) { ++ends; });
    // Prepared beforehand so that the frame spent on it is not counted.
    player.Prepare();
    world.RunFrames(1);
    player.Play();
    EXPECT_EQ(FramesUntil([&] { return ends > 0; }), c.frames);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 2.0);
    // Two seconds hold 60 pictures at the clip's default rate, numbered from 0. The time stops at
    // the clip's length, but the frame number stays at the last picture instead of going to 60.
    EXPECT_EQ(player.frame(), 59) << "the last frame stays";
    world.RunFrames(10);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(VideoPlayerTest, ALoopingPlayerStartsOverAtEveryEnd) {
  VideoPlayer& player = NewPlayer(PlainClip(0.5));
  player.isLooping = true;
  std::vector<uint64_t> endFrames;
  player.loopPointReached.AddListener(
      [&](VideoPlayer*) { endFrames.push_back(Time::frameCount()); });
  player.Play();
  // Uses up the preparing frame, so that `start` is the frame in which the clip stands at 0.
  world.RunFrames(1);
  uint64_t start = Time::frameCount();
  world.RunFrames(100);
  EXPECT_EQ(endFrames, (std::vector<uint64_t>{start + 30, start + 60, start + 90}));
  EXPECT_TRUE(player.isPlaying());
  // 100 frames are three rounds of 30 with 10 left over, and looping must carry on from each end
  // without losing time.
  EXPECT_NEAR(player.time(), 10.0 / 60, 1e-9);
}

TEST_F(VideoPlayerTest, UnscaledPlayersKeepPlayingAtTimeScaleZero) {
  VideoPlayer& unscaled = NewPlayer();
  VideoPlayer& scaled = NewPlayer();
  scaled.timeUpdateMode = VideoTimeUpdateMode::GameTime;
  unscaled.Play();
  scaled.Play();
  // Both players finish preparing at normal speed, so the scale set next affects only their
  // clocks.
  world.RunFrames(1);
  Time::SetTimeScale(0);
  world.RunFrames(30);
  // 30 frames of 1/60 second; this player keeps the default update mode, which ignores the time
  // scale.
  EXPECT_NEAR(unscaled.time(), 0.5, 1e-9);
  EXPECT_EQ(scaled.time(), 0);
}

TEST_F(VideoPlayerTest, PauseHoldsAndStopRewindsAndReleases) {
  VideoPlayer& player = NewPlayer();
  player.Play();
  // One frame to prepare and 30 to play, which gives 0.5 seconds.
  world.RunFrames(31);
  player.Pause();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(player.isPaused());
  world.RunFrames(30);
  EXPECT_NEAR(player.time(), 0.5, 1e-9);
  player.Play();
  // A paused player is still prepared, so all six frames count: 0.5 + 6 / 60 = 0.6.
  world.RunFrames(6);
  EXPECT_NEAR(player.time(), 0.6, 1e-9);
  player.Stop();
  EXPECT_EQ(player.time(), 0);
  // Stop, unlike Pause, gives up the preparation, so the listener added below must be called once
  // more.
  EXPECT_FALSE(player.isPrepared());
  EXPECT_FALSE(player.isPlaying());
  int prepared = 0;
  player.prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
  player.Play();
  world.RunFrames(1);
  EXPECT_EQ(prepared, 1) << "playing again prepares again";
}

TEST_F(VideoPlayerTest, DisablingStopsAndEnablingPlaysOnAwake) {
  VideoPlayer& player = NewPlayer();
  player.Play();
  world.RunFrames(10);
  // Disabling takes effect at once, without a frame in between, and rewinds as Stop does.
  player.SetEnabled(false);
  EXPECT_EQ(player.time(), 0);
  EXPECT_FALSE(player.isPlaying());
  player.SetEnabled(true);
  world.RunFrames(1);
  EXPECT_TRUE(player.isPlaying()) << "playOnAwake is on by default";
}

TEST_F(VideoPlayerTest, ANewClipStopsThePlayer) {
  VideoPlayer& player = NewPlayer();
  player.Play();
  world.RunFrames(5);
  player.SetClip(PlainClip(1));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.isPrepared());
  // The length is that of the new clip right away, before it is prepared.
  EXPECT_EQ(player.length(), 1);
}

TEST_F(VideoPlayerTest, NothingToPrepareIsReported) {
  auto& player = world.Create("Empty").AddComponent<VideoPlayer>();
  player.Play();
  world.RunFrames(2);
  EXPECT_FALSE(player.isPlaying());
  // The message gives the object's path, here /Empty, so the faulty player can be found in the
  // scene.
  EXPECT_TRUE(world.Logged("The video player /Empty has no clip to prepare"));
}

// A key's ease shapes the way from the key before it to that key. At 1.5 Step still holds the old
// position. At 2.5 InQuad has gone 0.5 * 0.5 = 0.25 of the way, so x is 10 - 2.5 = 7.5 and alpha
// 0.75; alpha starts to change at 2 because the earlier keys leave it at 1. Layer b adds its
// offset of 1 to its parent's position, turns from 90 to 180 over two seconds, and after the last
// key the values hold.
TEST(VideoClipTest, KeysMoveLayersWithTheirEasesAndParents) {
  TestWorld world;
  auto clip = ClipFrom(R"({ "length": 4, "layers": [
      { "name": "a", "position": [0, 0], "alpha": 1,
        "keys": [ { "time": 1, "position": [10, 0] },
                  { "time": 2, "position": [10, 10], "ease": "Step" },
                  { "time": 3, "position": [0, 10], "alpha": 0, "ease": "InQuad" } ] },
      { "name": "b", "parent": "a", "position": [1, 0], "scale": 2, "rotation": 90,
        "keys": [ { "time": 2, "rotation": 180 } ] } ] })");
  ASSERT_TRUE(clip);
  struct Case {
    double time;
    Vector2 a;
    float alpha;
    Vector2 b;
    float bRotation;
  };
  const Case cases[] = {
      {0, {0, 0}, 1, {1, 0}, 90},      {0.5, {5, 0}, 1, {6, 0}, 112.5f},
      {1, {10, 0}, 1, {11, 0}, 135},   {1.5, {10, 0}, 1, {11, 0}, 157.5f},
      {2, {10, 10}, 1, {11, 10}, 180}, {2.5, {7.5f, 10}, 0.75f, {8.5f, 10}, 180},
      {3, {0, 10}, 0, {1, 10}, 180},   {4, {0, 10}, 0, {1, 10}, 180},
  };
  // Evaluate refills the same list on each call, with the layers in the order of the clip.
  std::vector<VideoLayerState> frame;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    clip->Evaluate(c.time, frame);
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_NEAR(frame[0].position.x, c.a.x, 1e-4);
    EXPECT_NEAR(frame[0].position.y, c.a.y, 1e-4);
    EXPECT_NEAR(frame[0].alpha, c.alpha, 1e-4);
    EXPECT_NEAR(frame[1].position.x, c.b.x, 1e-4);
    EXPECT_NEAR(frame[1].position.y, c.b.y, 1e-4);
    EXPECT_NEAR(frame[1].rotation, c.bRotation, 1e-4);
    EXPECT_EQ(frame[1].scale, Vector2(2, 2));
    EXPECT_NEAR(frame[1].alpha, c.alpha, 1e-4) << "a child fades with its parent";
  }
}

TEST(VideoClipTest, FramesShowOneSpriteEach) {
  TestWorld world;
  auto clip = ClipFrom(R"({ "frameRate": 10, "atlas": "game",
                            "frames": ["one", "two", "game/one", "ui/three"] })");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 0.4);
  EXPECT_EQ(clip->frameCount(), 4u);
  // Bare names get the clip's atlas in front, so "one" and "game/one" are the same sprite and are
  // listed once.
  EXPECT_EQ(clip->spriteNames(), (std::vector<std::string>{"game/one", "game/two", "ui/three"}));
  std::vector<VideoLayerState> frame;
  std::vector<int> shown;
  for (double t : {0.0, 0.09, 0.1, 0.25, 0.39}) {
    clip->Evaluate(t, frame);
    // The value is an index into spriteNames(), not a frame number: at 0.25 the third frame is on,
    // and its "game/one" is sprite 0 again.
    shown.push_back(frame[0].sprite);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0, 2}));
}

TEST(VideoClipTest, MalformedClipsAreRefusedWithTheReason) {
  TestWorld world;
  struct Case {
    const char* json;
    const char* error;
  };
  // Each text is well formed JSON, so the refusal comes from the clip reader. The misspelt
  // "positon" is intended, and 1e40 fits a double but not a float.
  const Case cases[] = {
      {R"({ "length": 1 })", "either \"frames\" or \"layers\""},
      {R"({ "frames": ["a"], "layers": [] })", "either \"frames\" or \"layers\""},
      {R"({ "frameRate": 0, "frames": ["a"] })", "\"frameRate\" must be above 0"},
      {R"({ "layers": [ { "name": "a" } ] })", "the clip has no length"},
      {R"({ "length": 1, "size": [0, 9], "frames": ["a"] })", "both sides must be above 0"},
      {R"({ "length": 1, "layers": [ { "name": "a", "parent": "b" } ] })",
       "parent \"b\" is not a layer listed before this one"},
      {R"({ "length": 1, "layers": [ { "keys": [ { "time": 1 }, { "time": 1 } ] } ] })",
       "key times must be 0 or more and increase"},
      {R"({ "length": 1, "layers": [ { "keys": [ { "position": [1, 1] } ] } ] })",
       "a key is an object with a \"time\""},
      {R"({ "length": 1, "layers": [ { "keys": [ { "time": 1, "ease": "Wobbly" } ] } ] })",
       "unknown Ease member \"Wobbly\""},
      {R"({ "length": 1, "layers": [ { "positon": [1, 1] } ] })", "unknown key \"positon\""},
      {R"({ "length": 1, "layers": [ { "sprite": 3 } ] })", "\"sprite\" must be a sprite name"},
      {R"({ "length": 1, "layers": [ { "rotation": 1e40 } ] })",
       "layers[0]: \"rotation\" must be a number from -3.4028235e+38 to 3.4028235e+38, found "
       "1e+40"},
      {R"({ "length": 1, "layers": [ { "keys": [ { "time": 1, "alpha": -1e40 } ] } ] })",
       "keys[0]: \"alpha\" must be a number from"},
      {R"({ "length": 1, "layers": [ { "scale": 1e40 } ] })", "\"scale\" must be a number from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LoadContext ctx("bad.video.json");
    EXPECT_FALSE(VideoClip::FromJson(ParseJson(c.json).value(), ctx));
    bool found = false;
    // Looks for the expected text within any of the errors, as they also name the place and there
    // may be several.
    for (const std::string& e : ctx.errors()) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(ctx.errors());
  }
}

TEST(VideoClipTest, TheIntroClipReads) {
  TestWorld world;
  auto clip = Assets::Load<VideoClip>("video/intro");
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->length(), 3.0);
  EXPECT_GT(clip->layerCount(), 10u);
  // rfind with position 0 matches only at the start, so this demands the prefix "game/".
  for (const std::string& sprite : clip->spriteNames()) EXPECT_EQ(sprite.rfind("game/", 0), 0u);
}

}  // namespace
}  // namespace velbrook::engine
