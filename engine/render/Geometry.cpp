/*
 * Turns outlines into triangles and generates the outlines of round shapes. Triangulate clips ears
 * off a polygon and returns index triples, Stroke widens a polyline into quads, and Circle and
 * RoundedRect write anticlockwise points that can be filled or stroked. Stroke appends to the
 * builder it is given and opens no batch of its own; the others replace whatever their output
 * vector held.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace velbrook::engine::geometry {
namespace {

// The longest a join may reach from its point, in half-widths of the band.
constexpr float kMiterLimit = 4;

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for anticlockwise points, negative for clockwise ones.
float SignedArea(const std::vector<Vector2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

// Needs a, b and c in anticlockwise order. A point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Unit normal to the left of the direction of travel, or zero for points too close together to
// have a direction.
Vector2 Normal(Vector2 from, Vector2 to) {
  Vector2 d = to - from;
  float len = glm::length(d);
  return len > 1e-9f ? Vector2(-d.y, d.x) / len : Vector2(0, 0);
}

}  // namespace

void Triangulate(const std::vector<Vector2>& polygon, std::vector<uint32_t>& out) {
  out.clear();
  if (polygon.size() < 3) return;
  // Keeps its capacity between calls; each thread has its own, so concurrent calls do not share
  // it.
  thread_local std::vector<uint32_t> ring;
  ring.resize(polygon.size());
  for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
  // The corner and InTriangle tests below assume anticlockwise order, so a clockwise polygon is
  // walked backwards.
  if (SignedArea(polygon) < 0) std::reverse(ring.begin(), ring.end());
  size_t guard = ring.size() * ring.size();
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      uint32_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
               ic = ring[(i + 1) % ring.size()];
      Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      // A reflex or straight corner cannot be an ear.
      if (Cross(b - a, c - b) <= 0) continue;
      bool empty = true;
      for (uint32_t j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (InTriangle(polygon[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      // An anticlockwise square 0 1 2 3 first gives (3, 0, 1); the ring left, 1 2 3, becomes the
      // last triangle after the loop.
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + long(i));
      clipped = true;
      break;
    }
    // Without an ear the ring can shrink no further, so the triangles found so far stand.
    if (!clipped) break;
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
}

void Stroke(MeshBuilder& out, const std::vector<StrokePoint>& points, bool closed,
            const Matrix4& place, float z) {
  size_t n = points.size();
  if (n < 2) return;
  auto at = [&](Vector2 p) { return Vector3(place * Vector4(p.x, p.y, z, 1)); };
  // Each point adds its left and then its right vertex.
  uint32_t first = static_cast<uint32_t>(out.vertexCount());
  auto left = [&](size_t i) { return first + uint32_t(2 * i); };
  auto right = [&](size_t i) { return first + uint32_t(2 * i + 1); };
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Vector2 p = points[i].position;
    Vector2 nPrev = hasPrev ? Normal(points[(i + n - 1) % n].position, p) : Vector2(0, 0);
    Vector2 nNext = hasNext ? Normal(p, points[(i + 1) % n].position) : Vector2(0, 0);
    Vector2 miter = nPrev + nNext;
    float len = glm::length(miter);
    Vector2 offset;
    // At a full reversal the two normals cancel and leave no mitre direction, so one segment's own
    // normal is used.
    if (len < 1e-6f) {
      offset = hasNext ? nNext : nPrev;
    } else {
      miter /= len;
      float cosHalf = glm::dot(miter, hasNext ? nNext : nPrev);
      // Dividing by the cosine of half the turn keeps the band's full width along both segments: a
      // right-angle turn gives 1 / 0.707, about 1.41 half-widths. The floor of 0.25 caps the reach
      // at 4.
      offset = miter / std::max(cosHalf, 1.0f / kMiterLimit);
    }
    offset *= points[i].width * 0.5f;
    out.AddVertex(at(p + offset), {0, 0}, points[i].color);
    out.AddVertex(at(p - offset), {0, 0}, points[i].color);
  }
  // A closed line has one segment more, from the last point back to the first.
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    out.AddQuad(right(i), right(j), left(j), left(i));
  }
}

void Circle(Vector2 centre, float radius, int segments, std::vector<Vector2>& points) {
  segments = std::max(segments, 3);
  points.resize(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * float(M_PI) * float(i) / float(segments);
    points[size_t(i)] = centre + radius * Vector2(std::cos(a), std::sin(a));
  }
}

void RoundedRect(Vector2 size, float radius, int cornerSegments, std::vector<Vector2>& points) {
  Vector2 half = size * 0.5f;
  // A 4 by 2 rectangle allows a radius of 1 at most; beyond that the corners would overlap.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  points.clear();
  if (radius <= 0) {
    points.insert(points.end(),
                  {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    return;
  }
  cornerSegments = std::max(cornerSegments, 1);
  // Anticlockwise from the lower right, to match arcs starting at -90, 0, 90 and 180 degrees.
  const Vector2 centres[4] = {{half.x - radius, -half.y + radius},
                              {half.x - radius, half.y - radius},
                              {-half.x + radius, half.y - radius},
                              {-half.x + radius, -half.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = float(M_PI) * (-0.5f + 0.5f * float(corner));
    // Both ends of the arc are included, so 4 segments give 5 points a corner and 20 in all.
    for (int i = 0; i <= cornerSegments; ++i) {
      float a = start + 0.5f * float(M_PI) * float(i) / float(cornerSegments);
      points.push_back(centres[corner] + radius * Vector2(std::cos(a), std::sin(a)));
    }
  }
}

}  // namespace velbrook::engine::geometry
