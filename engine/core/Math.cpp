/*
 * Implements the colour, scalar, angle and rotation helpers declared in the header. They hold no
 * state; SmoothDamp alone carries something between calls, through the velocity its caller passes
 * by reference. Angles go in and out in degrees and are turned into radians only around the
 * trigonometric calls. Repeat is the base for wrapping, and DeltaAngle builds on it.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace velbrook::engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = math::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
  float sector = (h - std::floor(h)) * 6;
  // For a tiny negative hue the fraction can round up to 1, making the sector 6; the remainder
  // brings it back to red's sector 0.
  int i = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

namespace math {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0;
  return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Flooring wraps negative input upwards: Repeat(-0.5, 2) is -0.5 + 2 = 1.5. The clamp catches
// rounding just outside the range, so `length` itself can be returned. `length` must be positive.
float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float WrapAngle360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  return a >= 360.0f ? 0.0f : a;
}

float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference -340 becomes 20; from 10 to 350 it is 340, which the next
  // line turns into -20.
  float d = Repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^-x, the decay of a critically damped spring.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance the spring sees is what enforces maxSpeed; `target` is then shifted to
  // match, so the real one is kept in originalTo.
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True once the output has reached or passed the real target, from either side; it then stops
  // there instead of overshooting.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Vector2 Rotate(Vector2 v, float degrees) {
  float r = degrees * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SignedAngle(Vector2 from, Vector2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * kRad2Deg;
}

Quaternion EulerToQuaternion(Vector3 e) {
  Quaternion qx = glm::angleAxis(e.x * kDeg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(e.y * kDeg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(e.z * kDeg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& qIn) {
  Quaternion q = glm::normalize(qIn);
  // Rotation matrix of q = Ry * Rx * Rz; m[col][row].
  glm::mat3 m = glm::mat3_cast(q);
  float sinX = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin returns NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) < 0.9999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the Z turn into Y.
    y = std::atan2(-m[0][2], m[0][0]);
    // With X at 90 degrees up or down, Y and Z turn about the same axis, so only their combined
    // angle can be recovered.
    z = 0;
  }
  return {WrapAngle360(x * kRad2Deg), WrapAngle360(y * kRad2Deg), WrapAngle360(z * kRad2Deg)};
}

}  // namespace math
}  // namespace velbrook::engine
