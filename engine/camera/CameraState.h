#pragma once

#include "engine/core/Math.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// What a virtual camera gives the real camera besides its pose. In data:
//   "m_Lens": { "orthographicSize": 5, "fieldOfView": 60, "nearClipPlane": 0.3,
//               "farClipPlane": 1000 }
struct LensSettings {
  // Half the view's height in world units, for orthographic cameras.
  float orthographicSize = 5;
  // Vertical, in degrees, for perspective cameras.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
  static void Describe(TypeDescriber<LensSettings>& d);
};

// A camera pose with its lens: the output of a virtual camera or of a blend of two.
struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  LensSettings lens;

  // Position and lens straight, rotation the short way round; exact at both ends.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// The stages of a virtual camera's pipeline: where the body puts it, where the aim turns it,
// and the final state the brain receives.
enum class CameraStage { Body, Aim, Finalize };

// The rotation whose forward (+z) points along `forward`, with +y as close to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

}  // namespace velbrook::engine
