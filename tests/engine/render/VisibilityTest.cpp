/*
 * Checks, in worlds run frame by frame, when a renderer counts as visible and when its object
 * hears of it. The tests place a renderer near the right edge of the main camera's view or change
 * the camera, run a frame or two and read isVisible(), while a probe behaviour on the same object
 * keeps the notifications in order. The parameterised test repeats this for sprites, lines and
 * shapes, with and without a frame being built. The last two tests guard the bounds that
 * visibility rests on, which are kept between changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflection/Reflection.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

// Must sit on the same object as the renderer under test. Comparing the whole list catches a
// missing, doubled or misordered call.
class VisibilityProbe : public Behaviour {
 public:
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

TEST(Visibility, NotifiesWhenARendererEntersAndLeavesEveryView) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  auto& probe = g.AddComponent<VisibilityProbe>();
  w.RunFrames(2);
  EXPECT_TRUE(r.isVisible());
  // Two frames have run in view but there is one notice: it comes on the change, not with each
  // frame seen.
  EXPECT_EQ(probe.heard, std::vector<std::string>{"visible"});
  // Half a unit past the right edge (8.9 units) is still partly seen; two units past is not.
  g.transform().SetPosition({9.3f, 0, 0});
  w.RunFrames(1);
  EXPECT_EQ(probe.heard.size(), 1u);
  // The sprite now spans 10.5 to 11.5, wholly outside; at 9.3 its left edge, 8.8, was still inside
  // 8.89.
  g.transform().SetPosition({11, 0, 0});
  w.RunFrames(2);
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"visible", "invisible"}));
}

// A renderer that stays where it is must still hear of every change to what the cameras see.
TEST(Visibility, AStillRendererLeavesTheViewWhenTheCameraChanges) {
  struct Case {
    const char* name;
    void (*change)(Camera&);
  };
  const Case cases[] = {
      {"moved",
       [](Camera& c) {
         // The sprite spans 2.5 to 3.5, while the view now starts at about 30 - 8.89 = 21.1.
         c.transform().SetPosition({30, 0, -10});
       }},
      {"zoomed in", [](Camera& c) { c.orthographicSize = 0.5f; }},
      {"culling mask", [](Camera& c) { c.cullingMask = LayerMask::GetMask({"UI"}); }},
      {"far plane", [](Camera& c) { c.farClipPlane = 5; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TestWorld w;
    Camera& camera = MainCamera(w);
    GameObject& g = w.Create("Thing");
    g.transform().SetPosition({3, 0, 0});
    auto& r = g.AddComponent<SpriteRenderer>();
    r.sprite = SolidSprite({255, 255, 255, 255});
    w.RunFrames(2);
    EXPECT_TRUE(r.isVisible());
    // The renderer is not touched here. Zoomed in, for example, the view's half width falls from
    // 8.89 to 0.89, short of the sprite's left edge at 2.5.
    test.change(camera);
    w.RunFrames(1);
    EXPECT_FALSE(r.isVisible());
  }
}

TEST(Visibility, DisablingAVisibleRendererMakesItInvisible) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  auto& probe = g.AddComponent<VisibilityProbe>();
  w.RunFrames(1);
  r.SetEnabled(false);
  // No frame runs between disabling and this check, so the notice has to come from SetEnabled
  // itself; the frame after must not repeat it.
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"visible", "invisible"}));
  w.RunFrames(1);
  EXPECT_EQ(probe.heard.size(), 2u);
}

TEST(Visibility, ACameraThatDoesNotSeeTheLayerDoesNotCount) {
  TestWorld w;
  Camera& c = MainCamera(w);
  // The sprite stands within the view, so the mask alone keeps it unseen.
  c.cullingMask = LayerMask::GetMask({"UI"});
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  w.RunFrames(1);
  EXPECT_FALSE(r.isVisible());
}

enum class Kind { Sprite, TurnedSprite, Line, Shape };

// Each kind is centred on its object, so a case's x is the centre of what is drawn.
Renderer& AddRenderer(GameObject& g, Kind kind) {
  switch (kind) {
    case Kind::Sprite:
    case Kind::TurnedSprite: {
      auto& r = g.AddComponent<SpriteRenderer>();
      r.sprite = SolidSprite({255, 255, 255, 255});
      if (kind == Kind::TurnedSprite) g.transform().SetEulerAngles({0, 0, 45});
      return r;
    }
    case Kind::Line: {
      auto& r = g.AddComponent<LineRenderer>();
      // Local points follow the transform; in world space the line would stay around the origin
      // whatever x the case gives.
      r.useWorldSpace = false;
      r.positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}};
      r.SetWidth(0.2f);
      return r;
    }
    case Kind::Shape:
      break;
  }
  auto& r = g.AddComponent<ShapeRenderer>();
  r.shape = ShapeType::Circle;
  r.radius = 0.5f;
  r.outlineWidth = 0.1f;
  return r;
}

// x is the object's centre, and seen tells whether a part of it is inside the view: a sprite at
// 9.3 starts at 8.8 and is seen, at 9.5 it starts at 9.0 and is not.
struct SeenCase {
  Kind kind;
  float x;
  bool seen;
};

class VisibilityOfKinds : public ::testing::TestWithParam<SeenCase> {};

// Visibility comes from the renderer's bounds, so a frame that is not built (a headless frame
// with no screenshot due) sees exactly what a built one does, and is not there to be read.
TEST_P(VisibilityOfKinds, IsTheSameWhetherOrNotTheFrameIsDue) {
  for (bool due : {true, false}) {
    TestWorld w;
    MainCamera(w);
    auto* render = w.engine().GetSystem<RenderSystem>();
    render->SetFrameDue(due);
    GameObject& g = w.Create("Thing");
    g.transform().SetPosition({GetParam().x, 0, 0});
    Renderer& r = AddRenderer(g, GetParam().kind);
    w.RunFrames(1);
    EXPECT_EQ(r.isVisible(), GetParam().seen) << (due ? "due" : "not due");
    // The frame can be read just when it was due, which shows that the other pass really skipped
    // the build.
    EXPECT_EQ(render->ReadFrame() != nullptr, due);
  }
}

// The view reaches 8.89 units right of the centre; a turned square reaches 0.71 units from its
// centre, the circle's outline 0.55.
INSTANTIATE_TEST_SUITE_P(
    Bounds, VisibilityOfKinds,
    ::testing::Values(SeenCase{Kind::Sprite, 0, true}, SeenCase{Kind::Sprite, 9.3f, true},
                      SeenCase{Kind::Sprite, 9.5f, false}, SeenCase{Kind::TurnedSprite, 9.5f, true},
                      SeenCase{Kind::TurnedSprite, 9.6f, false}, SeenCase{Kind::Line, 9.3f, true},
                      SeenCase{Kind::Line, 9.5f, false}, SeenCase{Kind::Shape, 9.3f, true},
                      SeenCase{Kind::Shape, 9.4f, true}, SeenCase{Kind::Shape, 9.5f, false}),
    [](const auto& info) { return std::to_string(info.index); });

// Bounds are kept while nothing they depend on changes; a change of shape alone must show.
TEST(Visibility, ChangingAShapeOrALineWithoutMovingItIsSeen) {
  TestWorld w;
  MainCamera(w);
  GameObject& shapeObject = w.Create("Shape");
  shapeObject.transform().SetPosition({11, 0, 0});
  auto& shape = shapeObject.AddComponent<ShapeRenderer>();
  GameObject& lineObject = w.Create("Line");
  auto& line = lineObject.AddComponent<LineRenderer>();
  line.positions = {{11, 0, 0}, {12, 0, 0}};
  w.RunFrames(1);
  EXPECT_FALSE(shape.isVisible());
  EXPECT_FALSE(line.isVisible());
  // Neither transform is touched. The shape's left edge comes to 11 - 6 / 2 = 8, and the line's
  // first point to 8, both inside 8.89.
  shape.size = {6, 1};
  line.SetPosition(0, {8, 0, 0});
  w.RunFrames(1);
  EXPECT_TRUE(shape.isVisible());
  EXPECT_TRUE(line.isVisible());
}

// A shape keeps its geometry between changes; its bounds must still be exactly those of what it
// draws after each change of its transform, its parent's or its own shape.
TEST(Visibility, AShapesBoundsAreThoseOfWhatItDrawsAfterEveryChange) {
  struct Case {
    const char* name;
    void (*change)(GameObject& parent, ShapeRenderer& shape);
  };
  const Case cases[] = {
      {"moved",
       [](GameObject&, ShapeRenderer& s) {
         s.transform().SetPosition({2, -1, 0});
       }},
      {"turned",
       [](GameObject&, ShapeRenderer& s) {
         s.transform().SetRotation(Quaternion(Vector3(0, 0, 0.7f)));
       }},
      {"stretched",
       [](GameObject&, ShapeRenderer& s) {
         s.transform().SetLocalScale({3, 0.5f, 1});
       }},
      {"parent moved",
       [](GameObject& p, ShapeRenderer&) {
         p.transform().SetPosition({-4, 2, 0});
       }},
      {"radius", [](GameObject&, ShapeRenderer& s) { s.radius = 2; }},
      {"outline", [](GameObject&, ShapeRenderer& s) { s.outlineWidth = 0.8f; }},
      {"unfilled", [](GameObject&, ShapeRenderer& s) { s.filled = false; }},
      {"polygon points",
       [](GameObject&, ShapeRenderer& s) {
         s.shape = ShapeType::Polygon;
         s.points = {{0, 0}, {3, 0}, {0, 1}};
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TestWorld w;
    GameObject& parent = w.Create("Parent");
    GameObject& g = w.Create("Shape");
    g.transform().SetParent(&parent.transform(), false);
    auto& shape = g.AddComponent<ShapeRenderer>();
    shape.shape = ShapeType::Circle;
    shape.outlineWidth = 0.2f;
    Vector3 min, max;
    // This first call fills the kept geometry, so that stale bounds would show after the change.
    ASSERT_TRUE(shape.WorldBounds(min, max));
    test.change(parent, shape);
    // The points were replaced as a whole; they are measured once, then one is edited in place.
    // The local bounds must follow from 3 to 5 although no setter is called.
    if (test.name == std::string("polygon points")) {
      ASSERT_TRUE(shape.WorldBounds(min, max));
      shape.points[1] = {5, 0};
    }
    ASSERT_TRUE(shape.WorldBounds(min, max));
    MeshBuilder drawn;
    shape.Emit(drawn);
    Vector3 drawnMin, drawnMax;
    ASSERT_TRUE(drawn.Bounds(drawnMin, drawnMax));
    // The comparison is exact, so bounds worked out by a separate, slightly different route would
    // fail.
    EXPECT_EQ(min, drawnMin);
    EXPECT_EQ(max, drawnMax);
  }
}

}  // namespace
}  // namespace velbrook::test
