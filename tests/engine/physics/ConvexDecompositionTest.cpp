/*
 * Tests DecomposeConvex, which splits an outline into convex pieces of limited size. The helpers
 * work out area, containment and convexity on their own, so the results are judged without relying
 * on the code under test. Good outlines go through all three checks; bad ones must give their
 * exact error and no pieces.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velbrook::engine::physics {
namespace {

using Outline = std::vector<Vector2>;

// Shoelace sum, signed by winding: the unit square gives 1 counter-clockwise and -1 clockwise. A
// repeated point adds nothing.
float Area(const Outline& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vector2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return 0.5f * twice;
}

// Even-odd rule: each edge crossed by a ray running right from q flips the answer, so winding
// doesn't matter. Comparing both ends with > counts a shared corner once and skips level edges,
// which also keeps the division from being by zero.
bool Inside(const Outline& p, Vector2 q) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > q.y) != (p[j].y > q.y) &&
        q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

bool ConvexCounterClockwise(const Outline& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // A negative cross product is a right turn. The small tolerance lets straight corners and
    // rounding through.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

Outline Regular(int corners, float radius) {
  Outline p;
  for (int i = 0; i < corners; ++i) {
    float a = 2 * 3.14159265f * i / corners;
    p.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return p;
}

// Odd corners sit at radius 0.4, well inside the line between neighbouring tips, so five of the
// ten are reflex.
Outline Star() {
  Outline p;
  for (int i = 0; i < 10; ++i) {
    float a = 2 * 3.14159265f * i / 10;
    float r = i % 2 ? 0.4f : 1.0f;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

struct GoodCase {
  const char* what;
  Outline outline;
};

class DecomposeTest : public ::testing::TestWithParam<GoodCase> {};

// The pieces are convex, counter-clockwise, within the corner limit, and cover the outline
// exactly: every sample point inside it lies in a piece, none outside does.
TEST_P(DecomposeTest, PiecesAreConvexAndCoverTheOutline) {
  const Outline& outline = GetParam().outline;
  std::vector<Outline> pieces;
  std::string error;
  ASSERT_TRUE(DecomposeConvex(outline, 8, pieces, error)) << error;
  float area = 0;
  for (const Outline& piece : pieces) {
    EXPECT_LE(piece.size(), 8u);
    EXPECT_GE(piece.size(), 3u);
    EXPECT_TRUE(ConvexCounterClockwise(piece));
    area += Area(piece);
  }
  // Pieces are counter-clockwise but the outline may not be, hence the absolute value.
  EXPECT_NEAR(area, std::fabs(Area(outline)), 1e-4f);
  // Samples off every corner and diagonal of the outlines below.
  for (float x = -1.0317f; x <= 3.05f; x += 0.1013f) {
    for (float y = -1.0271f; y <= 3.05f; y += 0.0987f) {
      int holders = 0;
      for (const Outline& piece : pieces) holders += Inside(piece, {x, y});
      EXPECT_EQ(holders > 0, Inside(outline, {x, y})) << x << ", " << y;
      // Equal areas could still hide an overlap that makes up for a gap, so no sample may lie in
      // two pieces.
      EXPECT_LE(holders, 1) << x << ", " << y;
    }
  }
}

// L has one reflex corner and U has two. The 20-corner polygon is already convex, so only the
// limit of 8 forces it to be split.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeTest,
    ::testing::Values(GoodCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                      GoodCase{"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                      GoodCase{"closed with repeats and a straight corner",
                               {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
                      GoodCase{"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                      GoodCase{"U",
                               {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                      GoodCase{"star", Star()},
                      GoodCase{"round with many corners", Regular(20, 1)}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores here, so descriptions must still
      // differ once their spaces are replaced.
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct BadCase {
  const char* what;
  Outline outline;
  const char* error;
};

class DecomposeBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(DecomposeBadTest, RefusesWithAReason) {
  std::vector<Outline> pieces;
  std::string error;
  EXPECT_FALSE(DecomposeConvex(GetParam().outline, 8, pieces, error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_TRUE(pieces.empty());
}

// Straight corners and the closing repeat don't count as corners, so the line fails although its
// three points differ. The first bow tie has a signed area of -1 and is refused for crossing; in
// the second the halves cancel to 0, and the missing area is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeBadTest,
    ::testing::Values(
        BadCase{"two points", {{0, 0}, {1, 1}, {0, 0}}, "has fewer than three distinct corners"},
        BadCase{"a line", {{0, 0}, {1, 1}, {2, 2}}, "has fewer than three distinct corners"},
        BadCase{"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "crosses itself"},
        BadCase{"bow tie that cancels out", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "has no area"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace velbrook::engine::physics
