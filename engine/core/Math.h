#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace velbrook::engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Colours are four floats 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& a, const Color& b, float t);
  // Hue, saturation and value in [0, 1] (hue wraps); opaque.
  static Color HSVToRGB(float h, float s, float v);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 8-bit colour, for the places that store colours as bytes.
struct Color32 {
  unsigned char r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
};

namespace math {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;
constexpr float kEpsilon = 1e-5f;

float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
// Wraps an angle in degrees into [0, 360).
float WrapAngle360(float degrees);
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 Rotate(Vector2 v, float degrees);
float SignedAngle(Vector2 from, Vector2 to);

// Euler angles in degrees, applied Z first, then X, then Y.
Quaternion EulerToQuaternion(Vector3 eulerDegrees);
// Inverse of EulerToQuaternion, each angle in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);

}  // namespace math
}  // namespace velbrook::engine
