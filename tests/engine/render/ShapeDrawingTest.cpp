/*
 * Draws shapes, lines, meshes and particles through the real render system and compares single
 * pixels of the frame with the colours expected at chosen world points. Each drawing test builds
 * its own TestWorld, adds the fixture camera and one component, and calls RenderFrame, which steps
 * the world one frame before reading it back. Sx and Sy turn world points into the bottom-left
 * pixel coordinates that PixelAt takes. The particle tests mostly count particles instead, and
 * their numbers rest on 60 frames making one second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// Screen pixel of a world point for the fixture camera (72 px per unit, centre 640, 360).
int Sx(float x) {
  // The cast cuts the fraction: x = 1.8 gives 640 + 129.6, so pixel 769. The factors hold only for
  // the fixture camera; change its orthographicSize or the screen size and these must follow.
  return int(640 + x * 72);
}
// Grows upward like world y, so y = -5 is row 0, the lowest on screen; PixelAt does the flip to
// bitmap rows.
int Sy(float y) {
  return int(360 + y * 72);
}

TEST(ShapeDrawing, CircleFillsInsideItsRadiusWithAnOutlineOnTheEdge) {
  TestWorld w;
  MainCamera(w);
  auto& s = w.Create("Circle").AddComponent<ShapeRenderer>();
  s.shape = ShapeType::Circle;
  s.radius = 2;
  s.fillColor = {1, 0, 0, 1};
  s.outlineWidth = 0.2f;
  s.outlineColor = {1, 1, 1, 1};
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(0), Sy(0)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(1.5f), Sy(0)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(2), Sy(0)), kWhite);
  EXPECT_EQ(PixelAt(*frame, Sx(0), Sy(-2)), kWhite);
  // This point is inside the circle's bounding square but about 2.55 units from the centre, well
  // past the outline, so a filled square would fail here.
  EXPECT_EQ(PixelAt(*frame, Sx(1.8f), Sy(1.8f)), kBlack);
}

TEST(ShapeDrawing, ConcavePolygonLeavesItsNotchEmpty) {
  TestWorld w;
  MainCamera(w);
  auto& s = w.Create("L").AddComponent<ShapeRenderer>();
  s.shape = ShapeType::Polygon;
  // An L: a 3x3 square without its top-right 2x2 quarter.
  s.points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  s.fillColor = {1, 0, 0, 1};
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(0.5f), Sy(0.5f)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(2.5f), Sy(0.5f)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(0.5f), Sy(2.5f)), kRed);
  // The notch point is within the 3x3 bounds, so filling the bounds instead of the outline would
  // turn it red.
  EXPECT_EQ(PixelAt(*frame, Sx(2), Sy(2)), kBlack);
}

TEST(ShapeDrawing, RoundedRectangleCutsItsCorners) {
  TestWorld w;
  MainCamera(w);
  auto& s = w.Create("Panel").AddComponent<ShapeRenderer>();
  s.shape = ShapeType::RoundedRectangle;
  s.size = {4, 2};
  s.cornerRadius = 0.8f;
  s.fillColor = {1, 0, 0, 1};
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(1.9f), Sy(0)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(0), Sy(0.95f)), kRed);
  // The panel spans x to 2 and y to 1, and its corner arc is centred on (1.2, 0.2). This point is
  // about 1.06 from that centre, beyond the radius of 0.8, while the two points before it lie on
  // the straight sides.
  EXPECT_EQ(PixelAt(*frame, Sx(1.95f), Sy(0.95f)), kBlack);
}

TEST(ShapeDrawing, LineFollowsItsPointsInWorldOrLocalSpace) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Line");
  // The offset keeps the two modes apart: the horizontal run shows at y = 0 when the positions are
  // world points, and at y = 2 once they are taken relative to the object.
  g.transform().SetPosition({0, 2, 0});
  auto& line = g.AddComponent<LineRenderer>();
  line.positions = {{-3, 0, 0}, {0, 0, 0}, {0, -3, 0}};
  line.SetWidth(0.3f);
  line.SetColor({1, 0, 0, 1});
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(-2), Sy(0)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(0), Sy(-2)), kRed);
  // Half the width is 0.15, so a point 0.4 above the run is clear of the band.
  EXPECT_EQ(PixelAt(*frame, Sx(-2), Sy(0.4f)), kBlack);
  line.useWorldSpace = false;
  frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(-2), Sy(2)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(-2), Sy(0)), kBlack);
}

// A line laid point by point, as a finger or a glue gun draws it, shows the same band as the few
// points of its shape: the points that add no shape are left out, its corner is not.
TEST(ShapeDrawing, ALineOfManyPointsDrawsAsItsShape) {
  auto draw = [](std::vector<Vector3> points) {
    TestWorld w;
    MainCamera(w);
    auto& line = w.Create("Line").AddComponent<LineRenderer>();
    line.positions = std::move(points);
    line.SetWidth(0.3f);
    line.SetColor({1, 0, 0, 1});
    return RenderFrame(w);
  };
  std::vector<Vector3> dense;
  // The points are 0.01 units apart, 0.72 of a pixel. The second loop starts at 1 because the
  // first already ends on the corner at the origin.
  for (int i = 0; i <= 300; ++i) dense.push_back({-3 + i * 0.01f, 0, 0});
  for (int i = 1; i <= 300; ++i) dense.push_back({0, -i * 0.01f, 0});
  auto many = draw(dense);
  auto few = draw({{-3, 0, 0}, {0, 0, 0}, {0, -3, 0}});
  // The box reaches half a unit past the line on every side, so stray pixels around the ends and
  // the corner are compared too.
  for (int y = Sy(-3.5f); y <= Sy(0.5f); ++y) {
    for (int x = Sx(-3.5f); x <= Sx(0.5f); ++x) {
      ASSERT_EQ(PixelAt(*many, x, y), PixelAt(*few, x, y)) << "at " << x << ", " << y;
    }
  }
}

// The band is kept from frame to frame; any change to what it depends on shows at once.
TEST(ShapeDrawing, LineIsBuiltAgainWhenWhatItDependsOnChanges) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Line");
  auto& line = g.AddComponent<LineRenderer>();
  // One change to the line or its object, and a world point whose colour must turn into the
  // expected one because of it.
  struct Case {
    const char* name;
    std::function<void()> change;
    Vector2 at;
    Color32 expected;
  };
  // Each point is picked so that only the change can give it the colour. For the width, y = 0.4 is
  // outside a half width of 0.15 but inside one of 0.5; for the loop, (-1.5, 1.5) is the middle of
  // the closing stretch from (0, 3) back to (-3, 0).
  const Case cases[] = {
      {"point moved",
       [&] {
         line.SetPosition(1, {0, 0, 0});
       },
       {2, 0},
       kBlack},
      {"object moved",
       [&] {
         g.transform().SetPosition({0, 2, 0});
       },
       {-2, 2},
       kRed},
      {"colour",
       [&] {
         line.SetColor({1, 1, 1, 1});
       },
       {-2, 0},
       kWhite},
      {"width", [&] { line.SetWidth(1); }, {-2, 0.4f}, kRed},
      {"gradient",
       [&] {
         line.colorGradient.colorKeys = {{{0, 0, 0, 1}, 0}};
       },
       {-2, 0},
       kBlack},
      {"loop", [&] { line.loop = true; }, {-1.5f, 1.5f}, kRed},
  };
  // One line serves every case, so a band is already built when each change comes. Whatever a case
  // alters has to be put back here, or it leaks into the next one.
  for (const Case& c : cases) {
    g.transform().SetPosition({0, 0, 0});
    line.useWorldSpace = false;
    line.loop = false;
    line.positions = {{-3, 0, 0}, {3, 0, 0}, {0, 3, 0}};
    line.SetWidth(0.3f);
    line.SetColor({1, 0, 0, 1});
    line.colorGradient = {};
    auto before = RenderFrame(w);
    // Guards against a case that proves nothing because its point had the expected colour before
    // the change.
    ASSERT_NE(PixelAt(*before, Sx(c.at.x), Sy(c.at.y)), c.expected) << c.name;
    c.change();
    auto after = RenderFrame(w);
    EXPECT_EQ(PixelAt(*after, Sx(c.at.x), Sy(c.at.y)), c.expected) << c.name;
  }
}

// The band is cut at the gradient's keys: a fixed gradient draws only up to its opaque key,
// and a blended one is exact at a key that lies between the line's two points.
TEST(ShapeDrawing, LineGradientKeysHoldBetweenPoints) {
  TestWorld w;
  MainCamera(w);
  auto& line = w.Create("Line").AddComponent<LineRenderer>();
  line.positions = {{-4, 0, 0}, {4, 0, 0}};
  line.SetWidth(0.3f);
  line.colorGradient.mode = GradientMode::Fixed;
  line.colorGradient.colorKeys = {{{1, 0, 0, 1}, 0}};
  // The line runs from x = -4 to 4, so the key at 0.25 falls on x = -2. In fixed mode a key's
  // value holds up to its time: x = -3 (0.125) is opaque, while x = -1.5 (0.3125) already takes
  // the clear key.
  line.colorGradient.alphaKeys = {{1, 0.25f}, {0, 1}};
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(-3), Sy(0)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(-1.5f), Sy(0)), kBlack);
  EXPECT_EQ(PixelAt(*frame, Sx(3), Sy(0)), kBlack);

  line.colorGradient.mode = GradientMode::Blend;
  // Both ends are red and the green key sits at x = 0. Colours taken at the two points alone would
  // leave the middle red, so green there shows that the key itself is honoured.
  line.colorGradient.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.5f}, {{1, 0, 0, 1}, 1}};
  line.colorGradient.alphaKeys = {};
  frame = RenderFrame(w);
  Color32 middle = PixelAt(*frame, Sx(0), Sy(0));
  EXPECT_GT(middle.g, 240);
  EXPECT_LT(middle.r, 15);
  EXPECT_GT(PixelAt(*frame, Sx(-3.9f), Sy(0)).r, 240);
}

TEST(ShapeDrawing, MeshDrawsItsTrianglesInTheMaterialColour) {
  TestWorld w;
  MainCamera(w);
  auto& mesh = w.Create("Mesh").AddComponent<MeshRenderer>();
  mesh.vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
  // The second triangle names vertex 7 where only three exist; the first one must still be drawn.
  mesh.triangles = {0, 1, 2, 0, 1, 7};
  mesh.material.color = {1, 0, 0, 1};
  mesh.material.shader = "Unlit/Color";
  auto frame = RenderFrame(w);
  EXPECT_EQ(PixelAt(*frame, Sx(0.5f), Sy(0.5f)), kRed);
  EXPECT_EQ(PixelAt(*frame, Sx(1.5f), Sy(1.5f)), kBlack);
  // The blend mode follows from the shader's name and is asked again after the name changes.
  EXPECT_EQ(mesh.material.blend(), BlendMode::Alpha);
  mesh.material.shader = "Particles/Additive";
  EXPECT_EQ(mesh.material.blend(), BlendMode::Additive);
}

TEST(Particles, EmitPlayStopAndEmissionSwitch) {
  TestWorld w;
  MainCamera(w);
  auto& ps = w.Create("Sparks").AddComponent<ParticleSystem>();
  ps.emission.rateOverTime = 60;
  ps.startLifetime = 1;
  EXPECT_TRUE(ps.isPlaying());
  w.RunFrames(30);
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  // The switch only halts new particles: with a lifetime of one second, none of the first 30 has
  // died by frame 40, and Emit still adds its five.
  ps.emission.enabled = false;
  w.RunFrames(10);
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  ps.Emit(5);
  EXPECT_NEAR(ps.particleCount(), 35, 1);
  // Switched back on first, so that isEmitting turning false below is the work of Stop and not of
  // the switch.
  ps.emission.enabled = true;
  ps.Stop();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  // The living particles play out, then the system stops.
  w.RunFrames(61);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  w.RunFrames(10);
  EXPECT_GT(ps.particleCount(), 5);
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(Particles, AFinishedBurstDisablesOrDestroysItsObjectAsAsked) {
  TestWorld w;
  MainCamera(w);
  for (ParticleStopAction action :
       {ParticleStopAction::None, ParticleStopAction::Disable, ParticleStopAction::Destroy}) {
    GameObject& burst = w.Create("Burst");
    auto& ps = burst.AddComponent<ParticleSystem>();
    ps.looping = false;
    // Emission ends at 0.1 s and the last particles live 0.5 s more, so the system finishes near
    // 0.6 s. The checks at 0.55 s and 0.75 s fall on either side of that.
    ps.duration = 0.1f;
    ps.startLifetime = 0.5f;
    ps.emission.rateOverTime = 100;
    ps.stopAction = action;
    Ref<GameObject> kept = &burst;
    w.RunFor(0.55);
    ASSERT_TRUE(kept) << int(action);
    EXPECT_TRUE(burst.activeSelf()) << "still playing out at " << int(action);
    w.RunFor(0.2);
    EXPECT_EQ(bool(kept), action != ParticleStopAction::Destroy) << int(action);
    // After Destroy the burst reference points at a dead object, so it may be used only while kept
    // still holds.
    if (kept) {
      EXPECT_EQ(burst.activeSelf(), action == ParticleStopAction::None) << int(action);
    }
  }
}

TEST(Particles, AOneShotStopsEmittingAfterItsDuration) {
  TestWorld w;
  auto& ps = w.Create("Puff").AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.5f;
  ps.emission.rateOverTime = 100;
  // Longer than the test runs, so the count is all that was emitted: 0.5 s at 100 a second makes
  // 50.
  ps.startLifetime = 10;
  w.RunFrames(60);
  EXPECT_NEAR(ps.particleCount(), 50, 2);
  EXPECT_FALSE(ps.isEmitting());
}

TEST(Particles, GravityPullsParticlesDownAndTheyAreDrawn) {
  TestWorld w;
  MainCamera(w);
  auto& ps = w.Create("Drops").AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.startSpeed = 0;
  ps.shapeAngle = 0;
  ps.startSize = 0.5f;
  ps.gravityModifier = 1;
  ps.startColor = ps.endColor = {1, 0, 0, 1};
  ps.Play();
  // With the steady emission off, the drop from Emit is the only one, and no later particle can
  // colour the origin once it has fallen.
  ps.emission.enabled = false;
  ps.Emit(1);
  auto frame = RenderFrame(w);
  EXPECT_GT(PixelAt(*frame, Sx(0), Sy(0)).r, 200);
  w.RunFrames(59);
  // After about a second of free fall the drop is near y = -4.9.
  frame = RenderFrame(w);
  EXPECT_LT(PixelAt(*frame, Sx(0), Sy(0)).r, 10);
  // A drop 0.5 units wide around y = -4.9 spans about -5.15 to -4.65, so it still covers y = -5,
  // the bottom row of the screen.
  EXPECT_GT(PixelAt(*frame, Sx(0), Sy(-5)).r, 100);
}

}  // namespace
}  // namespace velbrook::test
