/*
 * Builds small canvases in a test world, renders them and compares single pixels of the finished
 * frame with the expected colours. Most tests add graphics through DrawScene, then call Frame,
 * which runs the world once and reads the picture back, and look up points with PixelAt. A change
 * to a component shows only in a frame read after it, so tests that alter the scene take a second
 * frame. On the 1280 by 720 screen one reference pixel covers 1.2 screen pixels, so a side of 100
 * becomes 120, and probes are placed a few pixels off the edges this gives.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestNames.h"

namespace velbrook::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// The tests count y upwards from the bottom edge while the bitmap counts its rows the other way,
// so y is mirrored: in a frame 720 high, y = 0 reads row 719.
Color32 PixelAt(const Bitmap& frame, int x, int y) {
  return frame.GetPixel(x, frame.height() - 1 - y);
}

// Layout and drawing happen in the one frame run here, so whatever the caller wants to see must be
// set up before the call.
std::shared_ptr<Bitmap> Frame(TestWorld& w) {
  w.RunFrames(1);
  return w.engine().GetSystem<RenderSystem>()->ReadFrame();
}

// The world is a member of the scene, so the canvas and the images made in it are to be used only
// while the scene lives.
struct DrawScene {
  TestWorld w;
  Canvas* canvas;
  DrawScene() { canvas = &MakeCanvas(w); }
  // A 200x200 image (240 px) at the centre: screen 520..760 by 240..480.
  Image& Square(Color c = {1, 0, 0, 1}) {
    return MakeImage(w, "Square", canvas->gameObject(), {200, 200}, {0, 0}, c);
  }
};

TEST(UiDrawing, ImageFillsItsRectangle) {
  DrawScene s;
  s.Square();
  auto frame = Frame(s.w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  // Two pixels inside the bottom left corner at 520, 240. The two points after it lie three pixels
  // beyond the left edge and the top edge at 480, so a small error in size or position is caught.
  EXPECT_EQ(PixelAt(*frame, 522, 242), kRed);
  EXPECT_EQ(PixelAt(*frame, 517, 360), kBlack);
  EXPECT_EQ(PixelAt(*frame, 640, 483), kBlack);
}

struct FillCase {
  const char* what;
  FillMethod method;
  // Its meaning depends on the method: 0 is the left and 1 the right for Horizontal, 0 is the
  // bottom for Vertical, and for Radial360 0 is the bottom and 2 the top.
  int origin;
  float amount;
  bool clockwise;
  // Points as fractions of the square from its bottom left, and whether each is filled.
  std::vector<std::pair<Vector2, bool>> probes;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ShowsTheFilledPartOnly) {
  const FillCase& c = GetParam();
  DrawScene s;
  Image& image = s.Square();
  image.type = ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillAmount = c.amount;
  image.fillClockwise = c.clockwise;
  auto frame = Frame(s.w);
  for (const auto& [p, filled] : c.probes) {
    // Scales a fraction to the 240 pixel square: 0.25 across is 520 + 60 = 580, left of the edge
    // at 520 + 0.3 * 240 = 592 that a 0.3 fill from the left gives, and 0.35 is 604, right of it.
    Color32 got = PixelAt(*frame, int(520 + p.x * 240), int(240 + p.y * 240));
    EXPECT_EQ(got, filled ? kRed : kBlack) << c.what << " at " << p.x << "," << p.y;
  }
}

// The radial probes sit in the middle of each quadrant, away from the borders of the sweep. A
// quarter clockwise from the top covers the top right quadrant; three quarters anticlockwise from
// the bottom pass right, top right and top left and leave the bottom left empty. The names go
// through NameFromText because gtest accepts no spaces or commas in them.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    ::testing::Values(
        FillCase{"horizontal from the left",
                 FillMethod::Horizontal,
                 0,
                 0.3f,
                 true,
                 {{{0.1f, 0.5f}, true}, {{0.25f, 0.9f}, true}, {{0.35f, 0.5f}, false}}},
        FillCase{"horizontal from the right",
                 FillMethod::Horizontal,
                 1,
                 0.3f,
                 true,
                 {{{0.9f, 0.5f}, true}, {{0.6f, 0.5f}, false}}},
        FillCase{"vertical from the bottom",
                 FillMethod::Vertical,
                 0,
                 0.5f,
                 true,
                 {{{0.5f, 0.2f}, true}, {{0.5f, 0.7f}, false}}},
        FillCase{"radial quarter from the top, clockwise",
                 FillMethod::Radial360,
                 2,
                 0.25f,
                 true,
                 {{{0.75f, 0.75f}, true},
                  {{0.25f, 0.75f}, false},
                  {{0.75f, 0.25f}, false},
                  {{0.25f, 0.25f}, false}}},
        FillCase{"radial three quarters from the bottom, anticlockwise",
                 FillMethod::Radial360,
                 0,
                 0.75f,
                 false,
                 {{{0.75f, 0.25f}, true},
                  {{0.75f, 0.75f}, true},
                  {{0.25f, 0.75f}, true},
                  {{0.25f, 0.25f}, false}}},
        FillCase{"radial nothing", FillMethod::Radial360, 0, 0, true, {{{0.5f, 0.5f}, false}}}),
    [](const auto& info) { return NameFromText(info.param.what); });

TEST(UiDrawing, PreserveAspectFitsTheSpriteInside) {
  DrawScene s;
  Image& image = s.Square();
  auto bitmap = std::make_shared<Bitmap>(200, 100);
  // Every byte at 255 makes the sprite opaque white, so the image's colour comes out unchanged as
  // red.
  std::fill(bitmap->pixels().begin(), bitmap->pixels().end(), uint8_t(255));
  image.sprite = Sprite::Create(bitmap, Rect{0, 0, 200, 100}, {0.5f, 0.5f}, 100);
  image.preserveAspect = true;
  image.color = {1, 0, 0, 1};
  auto frame = Frame(s.w);
  // A 2:1 sprite in a square: a band 120 px high in the middle.
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  // The band runs from 300 to 420. 415 is inside it; 430 is outside it but still within the
  // square, which ends at 480, so a stretched sprite would turn it red.
  EXPECT_EQ(PixelAt(*frame, 640, 360 + 55), kRed);
  EXPECT_EQ(PixelAt(*frame, 640, 360 + 70), kBlack);
}

TEST(UiDrawing, LaterSiblingsDrawOnTopAndGroupsFade) {
  DrawScene s;
  s.Square();
  // Covers 580 to 700 across, so 640 shows the later sibling and 540 still shows the red square
  // beneath it.
  MakeImage(s.w, "Cover", s.canvas->gameObject(), {100, 100}, {0, 0}, {0, 0, 1, 1});
  auto frame = Frame(s.w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(*frame, 540, 360), kRed);
  s.canvas->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  frame = Frame(s.w);
  Color32 c = PixelAt(*frame, 540, 360);
  // Half of 255 over the black background is 127.5; the tolerance allows for rounding in blending.
  EXPECT_NEAR(c.r, 128, 2);
}

TEST(UiDrawing, TheCanvasIsDrawnInFrontOfTheWorld) {
  DrawScene s;
  GameObject& cam = s.w.Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = {0, 1, 0, 1};
  GameObject& sprite = s.w.Create("Front");
  sprite.transform().SetLocalScale({10, 10, 1});
  auto& r = sprite.AddComponent<SpriteRenderer>();
  auto white = std::make_shared<Bitmap>(4, 4);
  std::fill(white->pixels().begin(), white->pixels().end(), uint8_t(255));
  // Four pixels at 4 pixels per unit make one unit, which the scale turns into ten: wide enough to
  // show beside the UI square at x = 900, yet leaving the corner at 10, 10 to the camera's
  // background.
  r.sprite = Sprite::Create(white, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 4);
  // A high order in the UI sorting layer gives the sprite its best chance to cover the canvas,
  // which must still win.
  r.sortingLayerName = "UI";
  r.sortingOrder = 1000;
  s.Square();
  auto frame = Frame(s.w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 900, 360), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(*frame, 10, 10), (Color32{0, 255, 0, 255}));
}

TEST(UiDrawing, RectMaskClipsItsChildren) {
  DrawScene s;
  // The mask's own image is fully transparent, so the red seen through it comes from the child.
  // The mask spans 580 to 700, the child 460 to 820; without clipping the points 62 pixels from
  // the centre would be red.
  Image& view = MakeImage(s.w, "View", s.canvas->gameObject(), {100, 100}, {0, 0}, {0, 0, 0, 0});
  view.gameObject().AddComponent<RectMask2D>();
  MakeImage(s.w, "Big", view.gameObject(), {300, 300}, {0, 0}, {1, 0, 0, 1});
  auto frame = Frame(s.w);
  EXPECT_EQ(PixelAt(*frame, 640, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 640 + 58, 360), kRed);
  EXPECT_EQ(PixelAt(*frame, 640 + 62, 360), kBlack);
  EXPECT_EQ(PixelAt(*frame, 640, 360 - 62), kBlack);
}

TEST(UiDrawing, TextDrawsItsGlyphsInsideItsRectangleAndIsRenderedOnce) {
  DrawScene s;
  RectTransform& rt = MakeRect(s.w, "Label", s.canvas->gameObject(), {400, 100});
  auto& text = rt.gameObject().AddComponent<Text>();
  text.SetText("Hello");
  text.fontSize = 40;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1, 1, 0, 1};
  auto frame = Frame(s.w);
  int lit = 0, outside = 0;
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 1280; x += 2) {
      Color32 c = PixelAt(*frame, x, y);
      // Counts only clearly lit pixels, leaving out the background and the faint edges of glyphs.
      if (c.r < 128) continue;
      bool inside = x > 640 - 240 && x < 640 + 240 && y > 300 && y < 420;
      (inside ? lit : outside) += 1;
      // Yellow text has no blue, so a lit pixel with much blue would mean the colour was not
      // applied.
      EXPECT_LT(c.b, 40);
    }
  }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(outside, 0);
  const auto& before = s.w.engine().GetSystem<RenderSystem>()->lastFrame().commands.back().texture;
  // The id is copied before more frames run, as `before` only refers into the command list. The
  // label is the only graphic, so the last command is its own; the same id three frames later
  // shows that unchanged text reuses its texture, and new text must bring a new one.
  uint64_t id = before->id();
  s.w.RunFrames(3);
  EXPECT_EQ(s.w.engine().GetSystem<RenderSystem>()->lastFrame().commands.back().texture->id(), id);
  text.SetText("Hello!");
  s.w.RunFrames(1);
  EXPECT_NE(s.w.engine().GetSystem<RenderSystem>()->lastFrame().commands.back().texture->id(), id);
}

}  // namespace
}  // namespace velbrook::test

namespace velbrook::test {
namespace {

// Graphics that take no raycasts are placed by their anchors before they are drawn, too.
TEST(UiDrawing, AnchoredGraphicIsDrawnWhereItsAnchorsPutIt) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  RectTransform& rt = MakeRect(w, "Corner", canvas.gameObject(), {50, 50});
  rt.SetAnchorMin({1, 1});
  rt.SetAnchorMax({1, 1});
  // With both anchors and the pivot at the top right and no offset, the rectangle's top right
  // corner lies on the canvas's own.
  rt.SetPivot({1, 1});
  rt.SetAnchoredPosition({0, 0});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.color = {1, 0, 0, 1};
  image.raycastTarget = false;
  w.RunFrames(1);
  // The window shrinks; the corner follows it without anything asking where it is.
  InputEvent resize;
  resize.type = InputEventType::Resize;
  resize.position = {800, 700};
  w.Queue(resize);
  w.RunFrames(1);
  auto frame = w.engine().GetSystem<RenderSystem>()->ReadFrame();
  // The probes below are counted from the new size and mean nothing if the resize was not handled.
  ASSERT_EQ(frame->width(), 800);
  EXPECT_EQ(PixelAt(*frame, 800 - 5, 700 - 5), kRed);
  EXPECT_EQ(PixelAt(*frame, 400, 350), kBlack);
}

}  // namespace
}  // namespace velbrook::test
