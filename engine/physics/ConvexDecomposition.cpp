/*
 * Turns an outline into convex pieces by cleaning it, checking it, cutting it into triangles and
 * joining triangles back together. DecomposeConvex drives the steps, and their order matters: the
 * later helpers expect a counter-clockwise polygon without repeated corners, which the cleaning
 * and the winding fix provide. An outline that is already convex and small enough skips the
 * cutting. The helpers share no state; they pass polygons by value or reference and work by the
 * sign of a cross product.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace velbrook::engine::physics {
namespace {

using Polygon = std::vector<Vector2>;

// Tolerance in world units for positions; its square is the tolerance for cross products, which
// scale as length times length.
constexpr float kSame = 1e-6f;

// Positive when b lies to the left of the ray from o through a, negative to the right, zero on the
// line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise corners. The unit square (0,0) (1,0) (1,1) (0,1)
// adds 0 + 1 + 1 + 0 = 2, twice its area.
float TwiceArea(const Polygon& p) {
  float sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum;
}

bool Same(Vector2 a, Vector2 b) {
  return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame;
}

// Drops repeated corners (the closing one too) and corners on a straight line.
Polygon Clean(const std::vector<Vector2>& outline) {
  Polygon p;
  for (Vector2 v : outline) {
    if (p.empty() || !Same(p.back(), v)) p.push_back(v);
  }
  while (p.size() > 1 && Same(p.front(), p.back())) p.pop_back();
  // Removing one corner gives its neighbours a new angle, so the scan starts over after each
  // removal until a full pass finds nothing.
  bool removed = true;
  while (removed && p.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      Vector2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
      if (std::fabs(Cross(prev, p[i], next)) <= kSame * kSame) {
        p.erase(p.begin() + static_cast<long>(i));
        removed = true;
        break;
      }
    }
  }
  return p;
}

// True for a proper crossing only: each segment must have its ends strictly on opposite sides of
// the other, so touching at an end or lying along each other does not count.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
         d4 != 0;
}

bool CrossesItself(const Polygon& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      // The first and last edges meet at corner 0, so they are neighbours just like edges i and i
      // + 1, which the start of j skips.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  }
  return false;
}

bool IsConvex(const Polygon& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    // Every turn must go left or straight; the small negative margin lets rounding pass on nearly
    // straight corners.
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -kSame * kSame) return false;
  }
  return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner touching
  // the ear blocks it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<Polygon> Triangulate(const Polygon& polygon) {
  std::vector<Polygon> triangles;
  std::vector<Vector2> rest = polygon;
  while (rest.size() > 3) {
    size_t n = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      // A right turn or straight corner cannot be an ear, because the triangle would lie outside
      // the polygon or have no area.
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        Vector2 q = rest[k];
        if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
        empty = !InTriangle(q, a, b, c);
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
    }
    // Only rounding can leave no ear in a simple polygon; keep what is left as it is.
    if (!clipped) break;
  }
  if (rest.size() == 3) triangles.push_back(rest);
  return triangles;
}

// Joins two pieces across a shared edge when the result stays convex and small enough.
bool TryMerge(const Polygon& a, const Polygon& b, size_t maxVertices, Polygon& merged) {
  // The two ends of the shared edge are counted in both pieces, hence the minus two: two triangles
  // give 3 + 3 - 2 = 4 corners.
  if (a.size() + b.size() - 2 > maxVertices) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    Vector2 p = a[i], q = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      // Both pieces run counter-clockwise, so a shared edge that goes p to q in one goes q to p in
      // the other.
      if (!Same(b[j], q) || !Same(b[(j + 1) % b.size()], p)) continue;
      merged.clear();
      // Takes all of a from q round to p, then b's corners after p. For a = A B C and b = A C D
      // the shared edge is C to A, and the result is A B C D.
      for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
      for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
      return IsConvex(merged);
    }
  }
  return false;
}

}  // namespace

bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices,
                     std::vector<std::vector<Vector2>>& pieces, std::string& error) {
  Polygon p = Clean(outline);
  if (p.size() < 3) {
    error = "has fewer than three distinct corners";
    return false;
  }
  float area = TwiceArea(p);
  if (std::fabs(area) <= kSame) {
    error = "has no area";
    return false;
  }
  // A clockwise outline has a negative sum; ear clipping and the convexity test both read a left
  // turn as convex, so it is reversed first.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (CrossesItself(p)) {
    error = "crosses itself";
    return false;
  }
  // A triangle is the smallest piece there is, so lower or negative limits act as 3.
  size_t limit = static_cast<size_t>(std::max(3, maxVertices));
  if (IsConvex(p) && p.size() <= limit) {
    pieces.push_back(p);
    return true;
  }
  std::vector<Polygon> parts = Triangulate(p);
  bool merged = true;
  // Greedy joining: after each merge the scan restarts, since the grown piece may now fit others.
  // Each merge removes one part, so the loop ends.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < parts.size() && !merged; ++i) {
      for (size_t j = i + 1; j < parts.size() && !merged; ++j) {
        Polygon joined;
        if (!TryMerge(parts[i], parts[j], limit, joined)) continue;
        parts[i] = std::move(joined);
        parts.erase(parts.begin() + static_cast<long>(j));
        merged = true;
      }
    }
  }
  // Pieces are appended, so what the caller already had in the list stays.
  pieces.insert(pieces.end(), parts.begin(), parts.end());
  return true;
}

}  // namespace velbrook::engine::physics
