#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// A point of a path in the path's local space. The curve leaves it along `tangent` and arrives
// at it from `-tangent` (the control points are position ± tangent); roll turns the path's
// orientation about its direction, in degrees.
struct BezierWaypoint {
  Vector3 position{0, 0, 0};
  Vector3 tangent{0, 0, 0};
  float roll = 0;

  friend bool operator==(const BezierWaypoint&, const BezierWaypoint&) = default;
  static void Describe(TypeDescriber<BezierWaypoint>& d);
};

// What a query past either end of the path gives: Loop starts over at the other end, Reverse
// comes back along the path, Stop stays at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };
VELBROOK_ENUM(EndOfPathInstruction, Loop, Reverse, Stop)

// How a position along a path is measured: PathUnits count waypoints (1.5 is half way between
// the second and third), Distance is world units along the curve, Normalized is the fraction of
// the path's length.
enum class PositionUnits { PathUnits, Distance, Normalized };
VELBROOK_ENUM(PositionUnits, PathUnits, Distance, Normalized)

// A path of cubic Bézier segments through waypoints, in the space of its transform; closed
// when `m_Looped` (the last waypoint joins the first). Distances are world units along the
// curve, measured on a table of `m_Resolution` samples per segment that is rebuilt when the
// waypoints or the path's transform change.
class BezierPath : public Behaviour {
 public:
  std::vector<BezierWaypoint> m_Waypoints;
  bool m_Looped = false;
  int m_Resolution = 20;

  // World length of the whole path.
  float length() const;
  float PathLength() const { return length(); }
  int segmentCount() const;
  // The largest position in the units (with a closed path, where it wraps to 0).
  float MaxUnit(PositionUnits units) const;
  // Wraps a position onto a closed path, clamps it onto an open one.
  float StandardizeUnit(float position, PositionUnits units) const;
  float ToDistance(float position, PositionUnits units) const;
  float FromDistance(float distance, PositionUnits units) const;

  // World point, direction (unit length) and orientation (+z along the path) at a position.
  Vector3 EvaluatePositionAtUnit(float position, PositionUnits units) const;
  Vector3 EvaluateTangentAtUnit(float position, PositionUnits units) const;
  Quaternion EvaluateOrientationAtUnit(float position, PositionUnits units) const;

  // At a distance along the path, or at a fraction of its length, with an end rule for values
  // beyond the ends.
  Vector3 GetPointAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vector3 GetPointAtTime(float fraction,
                         EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtDistance(float distance,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtTime(float fraction,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtTime(float fraction,
                               EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  static void Describe(TypeDescriber<BezierPath>& d);

 private:
  // A distance along the path after the end rule.
  float ApplyEnd(float distance, EndOfPathInstruction end) const;
  float ClampPathUnits(float position) const;
  // Local-space point and derivative at a position in path units.
  Vector3 LocalPoint(float pathUnits) const;
  Vector3 LocalDerivative(float pathUnits) const;
  float RollAt(float pathUnits) const;
  void UpdateTable() const;

  mutable std::vector<float> distances_;
  mutable std::vector<BezierWaypoint> tableWaypoints_;
  mutable bool tableLooped_ = false;
  mutable int tableResolution_ = 0;
  mutable uint64_t tableTransformVersion_ = 0;
};

}  // namespace velbrook::engine
