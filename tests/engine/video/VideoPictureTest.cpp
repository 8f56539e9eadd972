/*
 * Plays a short clip through VideoPlayer and checks where its picture lands in the rendered frame,
 * for camera planes and for a UI image. The fixture first writes an atlas with one blue sprite to
 * a temporary folder and points the generated path at it, so the clip can find its sprite. Tests
 * then create a camera, start the player with PlayingVideo and read pixels from RenderFrame. Green
 * marks the picture's background, blue its only layer, and black or red what lies outside or in
 * the way.
 */
#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Paths.h"
#include "engine/core/reflection/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempFolder.h"

namespace velbrook::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// A picture of 16 x 9 units on green, with a blue unit square 6 units left of the middle.
constexpr const char* kClip = R"({ "length": 2, "size": [16, 9], "background": "#00ff00",
    "layers": [ { "name": "square", "sprite": "video_test/blue", "position": [-6, 0] } ] })";

// The square's sprite in an atlas of its own, in a generated folder of the test's.
class VideoPictureTest : public ::testing::Test {
 protected:
  // The clip names its sprite as atlas, slash, sprite, so the atlas name and the "blue" entry here
  // must agree with kClip. The 100 pixel rectangle at 100 pixels per unit gives the square its
  // side of one unit.
  VideoPictureTest() {
    Paths::SetGeneratedPath(generated.Path());
    Files::CreateDirectories(generated / "atlases");
    SolidSprite(kBlue)->texture->SavePng(generated / "atlases/video_test_0.png");
    Files::WriteAllText(generated / "atlases/video_test.json", R"({ "name": "video_test",
        "pages": ["video_test_0.png"],
        "sprites": { "blue": { "page": 0, "rect": [0, 0, 100, 100], "pivot": [0.5, 0.5],
                               "pixelsPerUnit": 100 } } })");
  }
  // The path is static state and would outlive the test. This body runs before the members are
  // destroyed, so the folder still exists when the path is changed.
  ~VideoPictureTest() override { Paths::SetGeneratedPath(""); }

  VideoPlayer& PlayingVideo(VideoRenderMode mode) {
    LoadContext ctx("test.video.json");
    auto& player = world.Create("Video").AddComponent<VideoPlayer>();
    player.renderMode = mode;
    player.SetClip(VideoClip::FromJson(ParseJson(kClip).value(), ctx));
    player.Play();
    // The first frame completes the preparation and starts playing at time 0; the second moves the
    // clip on.
    world.RunFrames(2);
    return player;
  }
  // A red unit square in the world at the origin.
  void RedSquare() {
    GameObject& g = world.Create("Red");
    g.AddComponent<SpriteRenderer>().sprite = SolidSprite(kRed);
  }

  // Declared before the world and therefore destroyed after it, so the atlas files remain while
  // the world still exists.
  TempFolder generated;
  TestWorld world;
};

// The picture fills the 16:9 screen: 80 pixels per picture unit; the square's middle is at
// x = 640 - 6 * 80.
TEST_F(VideoPictureTest, TheFarPlaneIsBehindTheWorldAndTheNearPlaneInFront) {
  MainCamera(world);
  RedSquare();
  VideoPlayer& player = PlayingVideo(VideoRenderMode::CameraFarPlane);
  auto frame = RenderFrame(world);
  // The red square hides the middle of the picture, while the blue layer and the green background
  // show around it.
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 160, 360), kBlue);
  EXPECT_EQ(PixelAt(*frame, 1000, 600), kGreen);

  // The mode is changed while playing, without a new Play; the next frame must already have the
  // picture over the red square.
  player.renderMode = VideoRenderMode::CameraNearPlane;
  frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kGreen);
  EXPECT_EQ(PixelAt(*frame, 160, 360), kBlue);

  player.Stop();
  frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  // Green here before the stop, so black shows that the whole picture is gone and not just its
  // layer.
  EXPECT_EQ(PixelAt(*frame, 1000, 600), kBlack);
}

// Resized to 4:3, the fitted picture is 64 pixels per unit and leaves room above and below it;
// its background colour fills that room instead of the camera's.
TEST_F(VideoPictureTest, TheBackgroundFillsTheViewAroundAFittedPicture) {
  MainCamera(world);
  // Queued before the player is made, so the frames run in PlayingVideo already use the new size.
  world.Queue({.type = InputEventType::Resize, .position = {1024, 768}});
  VideoPlayer& player = PlayingVideo(VideoRenderMode::CameraFarPlane);
  ASSERT_EQ(player.aspectRatio, VideoAspectRatio::FitInside);
  auto frame = RenderFrame(world);
  ASSERT_EQ(frame->width(), 1024);
  // The picture is 9 * 64 = 576 pixels high, from 96 to 672. The points 92 and 676 lie just beyond
  // it, 2 and 765 near the edges of the screen.
  for (int y : {2, 384 - 9 * 32 - 4, 384 + 9 * 32 + 4, 765})
    EXPECT_EQ(PixelAt(*frame, 512, y), kGreen) << "at y = " << y;
  EXPECT_EQ(PixelAt(*frame, 512 - 6 * 64, 384), kBlue);
}

TEST_F(VideoPictureTest, TheLastFrameStaysAfterTheEnd) {
  MainCamera(world);
  VideoPlayer& player = PlayingVideo(VideoRenderMode::CameraFarPlane);
  // Half a second past the end of the two second clip.
  world.RunFor(2.5);
  EXPECT_FALSE(player.isPlaying());
  auto frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 160, 360), kBlue);
}

// An image of 400 x 225 reference pixels, 480 x 270 on the screen: 30 pixels per picture unit.
TEST_F(VideoPictureTest, APictureInAUiImageFitsItsRectangle) {
  MainCamera(world);
  Canvas& canvas = MakeCanvas(world);
  Image& target = MakeImage(world, "Screen", canvas.gameObject(), {400, 225});
  // A transparent target shows that the picture does not take its visibility from the image, and
  // leaves black around it.
  target.color = Color{0, 0, 0, 0};
  VideoPlayer& player = world.Create("Video").AddComponent<VideoPlayer>();
  player.renderMode = VideoRenderMode::UIImage;
  player.targetImage = &target;
  LoadContext ctx("test.video.json");
  player.SetClip(VideoClip::FromJson(ParseJson(kClip).value(), ctx));
  player.Play();
  world.RunFrames(2);
  ASSERT_TRUE(player.pictureObject());
  EXPECT_EQ(player.pictureObject()->transform().parent(), &target.transform());
  auto frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 640 - 180, 360), kBlue);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kGreen);
  // Near the picture's corner, which is 240 across and 135 up from the middle; the next point, 140
  // up, is just outside.
  EXPECT_EQ(PixelAt(*frame, 640 + 230, 360 + 125), kGreen);
  EXPECT_EQ(PixelAt(*frame, 640, 360 + 140), kBlack) << "nothing outside the image";
}

TEST_F(VideoPictureTest, AClearedPictureShowsOnlyItsColourUntilTheVideoMovesOn) {
  MainCamera(world);
  VideoPlayer& player = PlayingVideo(VideoRenderMode::CameraFarPlane);
  // A playing clip would draw its layers again in the next frame, as it does after the Play below.
  player.Pause();
  player.ClearPicture(Color::White());
  auto frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 160, 360), kWhite);
  EXPECT_TRUE(player.currentFrame().empty());
  player.Play();
  frame = RenderFrame(world);
  EXPECT_EQ(PixelAt(*frame, 160, 360), kBlue);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kGreen);
}

TEST_F(VideoPictureTest, APlayerWithoutACameraDrawsNothingAndKeepsTime) {
  VideoPlayer& player = PlayingVideo(VideoRenderMode::CameraFarPlane);
  world.RunFrames(30);
  EXPECT_TRUE(player.isPlaying());
  ASSERT_TRUE(player.pictureObject());
  // After about half a second of the two second clip the player still runs, but without a camera
  // its picture object stays switched off.
  EXPECT_FALSE(player.pictureObject()->activeSelf());
}

}  // namespace
}  // namespace velbrook::test
