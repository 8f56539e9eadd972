#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/files/Project.h"
#include "engine/core/object/Behaviour.h"

namespace velbrook::engine {

template <class T>
class TypeDescriber;

// A view of the world. Cameras look along their +z axis with +y up (a 2D scene sits at z = 0
// with the camera at a negative z). Screen points are pixels from the bottom left; their z is the
// distance in front of the camera, along its forward axis.
class Camera : public Behaviour {
 public:
  bool orthographic = true;
  // Half the view's height in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  // Width over height of the designed view, or 0. The view always holds the rectangle of this
  // shape that orthographicSize (or fieldOfView) spans in height: a narrower screen sees more
  // above and below it, a wider one more beside it.
  float designAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.55f, 0.8f, 0.95f, 1};
  bool clearWithBackground = true;
  LayerMask cullingMask{0xFFFFFFFFu};
  // Cameras draw in increasing depth.
  float depth = 0;
  // The part of the screen drawn into, as fractions of its size.
  Rect viewport{0, 0, 1, 1};

  // The first enabled camera on an object tagged "MainCamera", or null.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  float aspect() const;
  // Half the height in view, at unit distance for a perspective camera, after the design fit.
  float viewHalfHeight() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // World-space size of one screen pixel at a distance in front of the camera.
  float WorldUnitsPerPixel(float distance) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeDescriber<Camera>& d);
};

}  // namespace velbrook::engine
