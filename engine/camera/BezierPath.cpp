/*
 * Turns a position along a chain of cubic segments into a world point, direction or orientation.
 * Distances and fractions are first brought onto the path, then mapped to path units through a
 * cached table of summed chord lengths; the local curve is evaluated there and taken through the
 * transform. Evaluating at path units skips the table. The queries are const yet may rebuild that
 * table, so one path must not be queried from several threads at once. The end-rule variants fold
 * the distance with ApplyEnd and then share the same evaluation.
 */
#include "engine/camera/BezierPath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraState.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {

// The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 or 1 only p0 or p3
// counts, so neighbouring segments meet at their shared waypoint.
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
               float t) {
  float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float t) {
  float u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

}  // namespace

void BezierWaypoint::Describe(TypeDescriber<BezierWaypoint>& d) {
  d.Field("position", &BezierWaypoint::position)
      .Field("tangent", &BezierWaypoint::tangent)
      .Field("roll", &BezierWaypoint::roll);
}

void BezierPath::Describe(TypeDescriber<BezierPath>& d) {
  d.Base<Behaviour>()
      .Field("m_Waypoints", &BezierPath::m_Waypoints)
      .Field("m_Looped", &BezierPath::m_Looped)
      .Field("m_Resolution", &BezierPath::m_Resolution);
}

// Four waypoints make three segments when open and four when closed. Fewer than two make none,
// even when looped, and callers handle that 0 separately.
int BezierPath::segmentCount() const {
  int n = static_cast<int>(m_Waypoints.size());
  if (n < 2) return 0;
  return m_Looped ? n : n - 1;
}

float BezierPath::ClampPathUnits(float position) const {
  float segments = static_cast<float>(segmentCount());
  if (segments <= 0) return 0;
  if (m_Looped) return math::Repeat(position, segments);
  return std::clamp(position, 0.0f, segments);
}

Vector3 BezierPath::LocalPoint(float pathUnits) const {
  int segments = segmentCount();
  if (segments == 0) return m_Waypoints.empty() ? Vector3(0) : m_Waypoints.front().position;
  float u = ClampPathUnits(pathUnits);
  // The end of an open path belongs to the last segment: with three waypoints and u = 2, the index
  // is held at 1 and t becomes 1, which gives the last waypoint.
  int i = std::min(static_cast<int>(u), segments - 1);
  float t = u - static_cast<float>(i);
  const BezierWaypoint& a = m_Waypoints[i];
  const BezierWaypoint& b = m_Waypoints[(i + 1) % m_Waypoints.size()];
  return Bezier(a.position, a.position + a.tangent, b.position - b.tangent, b.position, t);
}

Vector3 BezierPath::LocalDerivative(float pathUnits) const {
  int segments = segmentCount();
  if (segments == 0) return {0, 0, 0};
  float u = ClampPathUnits(pathUnits);
  int i = std::min(static_cast<int>(u), segments - 1);
  float t = u - static_cast<float>(i);
  const BezierWaypoint& a = m_Waypoints[i];
  const BezierWaypoint& b = m_Waypoints[(i + 1) % m_Waypoints.size()];
  Vector3 d =
      BezierDerivative(a.position, a.position + a.tangent, b.position - b.tangent, b.position, t);
  if (glm::length(d) > 1e-6f) return d;
  // A waypoint without a tangent has no derivative at it; the way the curve goes still counts.
  constexpr float kStep = 1e-3f;
  // The two samples straddle u, or lie on one side of it at the ends. The difference is not
  // divided by the step, so only its direction is meaningful; EvaluateTangentAtUnit normalizes it.
  return LocalPoint(std::min(u + kStep, static_cast<float>(segments))) -
         LocalPoint(std::max(u - kStep, 0.0f));
}

float BezierPath::RollAt(float pathUnits) const {
  int segments = segmentCount();
  if (segments == 0) return m_Waypoints.empty() ? 0 : m_Waypoints.front().roll;
  float u = ClampPathUnits(pathUnits);
  int i = std::min(static_cast<int>(u), segments - 1);
  float t = u - static_cast<float>(i);
  float a = m_Waypoints[i].roll;
  float b = m_Waypoints[(i + 1) % m_Waypoints.size()].roll;
  // Roll blends as a plain number, not the short way round: 350 to 10 turns back through 180.
  return a + (b - a) * t;
}

void BezierPath::UpdateTable() const {
  uint64_t version = transform().worldStamp().value();
  // The fields are public, so edits are noticed by comparing them with the copies taken at the
  // last build. A built table has at least one entry, which lets callers use back().
  if (!distances_.empty() && tableTransformVersion_ == version && tableLooped_ == m_Looped &&
      tableResolution_ == m_Resolution && tableWaypoints_ == m_Waypoints)
    return;
  tableTransformVersion_ = version;
  tableLooped_ = m_Looped;
  tableResolution_ = m_Resolution;
  tableWaypoints_ = m_Waypoints;
  int perSegment = std::max(1, m_Resolution);
  int samples = segmentCount() * perSegment;
  // Three waypoints at a resolution of 20 give 41 entries when open and 61 when closed, where the
  // last sample wraps to the first waypoint and so includes the closing segment. Without segments
  // the single entry is 0.
  distances_.assign(samples + 1, 0);
  Vector3 previous = transform().TransformPoint(LocalPoint(0));
  for (int k = 1; k <= samples; ++k) {
    Vector3 p = transform().TransformPoint(LocalPoint(static_cast<float>(k) / perSegment));
    distances_[k] = distances_[k - 1] + glm::length(p - previous);
    previous = p;
  }
}

float BezierPath::length() const {
  UpdateTable();
  return distances_.back();
}

float BezierPath::MaxUnit(PositionUnits units) const {
  switch (units) {
    case PositionUnits::PathUnits:
      return static_cast<float>(segmentCount());
    case PositionUnits::Distance:
      return length();
    case PositionUnits::Normalized:
      return 1;
  }
  return 0;
}

float BezierPath::StandardizeUnit(float position, PositionUnits units) const {
  float max = MaxUnit(units);
  if (max <= 0) return 0;
  if (m_Looped) return math::Repeat(position, max);
  return std::clamp(position, 0.0f, max);
}

// Distances and fractions are converted as given, without wrapping or clamping; only path units
// are brought onto the path.
float BezierPath::ToDistance(float position, PositionUnits units) const {
  switch (units) {
    case PositionUnits::Distance:
      return position;
    case PositionUnits::Normalized:
      return position * length();
    case PositionUnits::PathUnits:
      break;
  }
  UpdateTable();
  int perSegment = std::max(1, m_Resolution);
  float k = ClampPathUnits(position) * static_cast<float>(perSegment);
  // At a resolution of 20, position 1.26 gives k = 25.2, a fifth of the way from entry 25 to entry
  // 26.
  int i = std::min(static_cast<int>(k), static_cast<int>(distances_.size()) - 1);
  if (i + 1 >= static_cast<int>(distances_.size())) return distances_.back();
  float f = k - static_cast<float>(i);
  return distances_[i] + (distances_[i + 1] - distances_[i]) * f;
}

float BezierPath::FromDistance(float distance, PositionUnits units) const {
  switch (units) {
    case PositionUnits::Distance:
      return distance;
    case PositionUnits::Normalized: {
      float l = length();
      return l > 0 ? distance / l : 0;
    }
    case PositionUnits::PathUnits:
      break;
  }
  UpdateTable();
  float total = distances_.back();
  if (total <= 0) return 0;
  distance = std::clamp(distance, 0.0f, total);
  // Finds the last entry not beyond the distance. With entries 0, 2, 5, 9 and one sample per
  // segment, distance 6 lies a quarter of the way from entry 2 to entry 3 and gives 2.25.
  auto upper = std::upper_bound(distances_.begin(), distances_.end(), distance);
  int i = std::max(0, static_cast<int>(upper - distances_.begin()) - 1);
  // The full length has no larger entry after it, so it maps to the end of the last segment.
  if (i + 1 >= static_cast<int>(distances_.size())) return static_cast<float>(segmentCount());
  float span = distances_[i + 1] - distances_[i];
  float f = span > 0 ? (distance - distances_[i]) / span : 0;
  return (static_cast<float>(i) + f) / static_cast<float>(std::max(1, m_Resolution));
}

Vector3 BezierPath::EvaluatePositionAtUnit(float position, PositionUnits units) const {
  float u = units == PositionUnits::PathUnits
                ? ClampPathUnits(position)
                : FromDistance(ToDistance(StandardizeUnit(position, units), units),
                               PositionUnits::PathUnits);
  return transform().TransformPoint(LocalPoint(u));
}

Vector3 BezierPath::EvaluateTangentAtUnit(float position, PositionUnits units) const {
  float u = units == PositionUnits::PathUnits
                ? ClampPathUnits(position)
                : FromDistance(ToDistance(StandardizeUnit(position, units), units),
                               PositionUnits::PathUnits);
  Vector3 d = transform().TransformDirection(LocalDerivative(u));
  float l = glm::length(d);
  // +z stands in where the path has no direction, as with a single waypoint.
  return l > 0 ? d / l : Vector3(0, 0, 1);
}

Quaternion BezierPath::EvaluateOrientationAtUnit(float position, PositionUnits units) const {
  float u = units == PositionUnits::PathUnits
                ? ClampPathUnits(position)
                : FromDistance(ToDistance(StandardizeUnit(position, units), units),
                               PositionUnits::PathUnits);
  // u is already in path units, so tangent and roll are read at the same spot without a second
  // conversion.
  Quaternion q = LookRotation(EvaluateTangentAtUnit(u, PositionUnits::PathUnits), transform().up());
  // Multiplying on the right rolls about the turned frame's own +z, which is the path's direction.
  return q * glm::angleAxis(RollAt(u) * math::kDeg2Rad, Vector3(0, 0, 1));
}

float BezierPath::ApplyEnd(float distance, EndOfPathInstruction end) const {
  float l = length();
  if (l <= 0) return 0;
  switch (end) {
    case EndOfPathInstruction::Loop:
      return math::Repeat(distance, l);
    case EndOfPathInstruction::Reverse: {
      // One period is a trip there and back: with a length of 10, distance 13 gives 7.
      float m = math::Repeat(distance, 2 * l);
      return m > l ? 2 * l - m : m;
    }
    case EndOfPathInstruction::Stop:
      return std::clamp(distance, 0.0f, l);
  }
  return distance;
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  return EvaluatePositionAtUnit(ApplyEnd(distance, end), PositionUnits::Distance);
}

Vector3 BezierPath::GetPointAtTime(float fraction, EndOfPathInstruction end) const {
  // The fraction is not limited here, so the end rule sees values past the ends: 1.25 of a length
  // of 10 is 12.5, which Reverse turns into 7.5.
  return GetPointAtDistance(fraction * length(), end);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  return EvaluateTangentAtUnit(ApplyEnd(distance, end), PositionUnits::Distance);
}

Vector3 BezierPath::GetDirectionAtTime(float fraction, EndOfPathInstruction end) const {
  return GetDirectionAtDistance(fraction * length(), end);
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  return EvaluateOrientationAtUnit(ApplyEnd(distance, end), PositionUnits::Distance);
}

Quaternion BezierPath::GetRotationAtTime(float fraction, EndOfPathInstruction end) const {
  return GetRotationAtDistance(fraction * length(), end);
}

}  // namespace velbrook::engine
