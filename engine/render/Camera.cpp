/*
 * Builds a camera's view and projection matrices and converts points between world, viewport and
 * screen. The screen conversions go through the viewport ones, and these take their extents from
 * viewHalfHeight and aspect, as the projection does, so picking and drawing agree. Enabled cameras
 * sit in a list held by the running engine, which OnEnable and OnDisable maintain and main
 * searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/loop/Engine.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::engine {

namespace {

// The engine's enabled cameras, in the order they were enabled.
struct EnabledCameras {
  // Not owned: a camera must be disabled before it is destroyed, or its pointer dangles here.
  std::vector<Camera*> list;
};

std::vector<Camera*>& Registry() {
  return Engine::Current().RunState<EnabledCameras>().list;
}

Vector2 ScreenSize() {
  // Falls back to 1280x720 without an engine. The floor of one pixel below keeps a minimised
  // window from causing divisions by zero.
  Vector2 size = Engine::Exists() ? Engine::Current().screenSize() : Vector2(1280, 720);
  return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

}  // namespace

void Camera::Describe(TypeDescriber<Camera>& d) {
  d.Base<Behaviour>()
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("designAspect", &Camera::designAspect)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearWithBackground", &Camera::clearWithBackground)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("viewport", &Camera::viewport);
}

Camera* Camera::main() {
  // Checked first because Registry needs a current engine.
  if (!Engine::Exists()) return nullptr;
  for (Camera* c : Registry()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return Registry();
}

void Camera::OnEnable() {
  Registry().push_back(this);
}

void Camera::OnDisable() {
  std::erase(Registry(), this);
}

float Camera::aspect() const {
  Vector2 screen = ScreenSize();
  float w = screen.x * viewport.width;
  float h = screen.y * viewport.height;
  return h > 0 ? w / h : 1.0f;
}

float Camera::viewHalfHeight() const {
  // For perspective this is the half height at distance 1: 60 degrees give tan(30) = 0.577.
  float half = orthographic ? orthographicSize : std::tan(fieldOfView * math::kDeg2Rad * 0.5f);
  float a = aspect();
  // With size 5, a design aspect of 2 and a square screen, the half height grows to 5 * 2 / 1 =
  // 10, so the half width is still the designed 10. A design aspect of 0 leaves the size alone.
  return designAspect > a ? half * designAspect / a : half;
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so scaling it does not zoom the view.
  Matrix4 pose = glm::translate(Matrix4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

// Camera space has +z forward; clip z runs from -1 at the near plane to 1 at the far plane.
Matrix4 Camera::projectionMatrix() const {
  float n = nearClipPlane, f = farClipPlane;
  Matrix4 m(0);
  float half = viewHalfHeight();
  if (orthographic) {
    // Elements are addressed as m[column][row].
    m[0][0] = 1.0f / (half * aspect());
    m[1][1] = 1.0f / half;
    m[2][2] = 2.0f / (f - n);
    m[3][2] = -(f + n) / (f - n);
    m[3][3] = 1;
    return m;
  }
  float cot = 1.0f / half;
  m[0][0] = cot / aspect();
  m[1][1] = cot;
  m[2][2] = (f + n) / (f - n);
  m[3][2] = -2.0f * f * n / (f - n);
  // Copies camera z into clip w, and the division by w then makes distant things smaller.
  m[2][3] = 1;
  return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector4 cam = worldToCameraMatrix() * Vector4(world, 1);
  float z = cam.z;
  Vector2 ndc;
  float half = viewHalfHeight();
  if (orthographic) {
    ndc = {cam.x / (half * aspect()), cam.y / half};
  } else {
    float cot = 1.0f / half;
    // A point on the camera plane has no image; keep the result finite.
    float w = std::abs(z) > 1e-6f ? z : 1e-6f;
    ndc = {cam.x * cot / (aspect() * w), cam.y * cot / w};
  }
  // Maps -1..1 to 0..1, so the view's centre is 0.5. The z stays the distance along the camera's
  // forward axis and is negative behind it.
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  Vector2 ndc{vp.x * 2 - 1, vp.y * 2 - 1};
  float z = vp.z;
  Vector3 cam;
  float half = viewHalfHeight();
  if (orthographic) {
    cam = {ndc.x * half * aspect(), ndc.y * half, z};
  } else {
    // The view widens with distance, so the offset scales with z; at z = 0 each viewport point
    // gives the camera's own position.
    cam = {ndc.x * z * half * aspect(), ndc.y * z * half, z};
  }
  const Transform& t = transform();
  return t.position() + t.rotation() * cam;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  Vector2 screen = ScreenSize();
  // On a screen 1000 wide, a viewport with x 0.5 and width 0.5 puts its centre at (0.5 + 0.5 *
  // 0.5) * 1000 = 750.
  return {(viewport.x + vp.x * viewport.width) * screen.x,
          (viewport.y + vp.y * viewport.height) * screen.y, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const {
  Vector2 screen = ScreenSize();
  float w = viewport.width * screen.x, h = viewport.height * screen.y;
  // A viewport without area gives 0 instead of dividing by zero.
  Vector3 vp{w > 0 ? (p.x - viewport.x * screen.x) / w : 0,
             h > 0 ? (p.y - viewport.y * screen.y) / h : 0, p.z};
  return ViewportToWorldPoint(vp);
}

float Camera::WorldUnitsPerPixel(float distance) const {
  float pixels = std::max(1.0f, viewport.height * ScreenSize().y);
  float extent = orthographic ? 1.0f : distance;
  // An orthographic size of 5 over 720 pixels gives 2 * 5 / 720 = 0.0139 units, whatever the
  // distance.
  return 2.0f * extent * viewHalfHeight() / pixels;
}

}  // namespace velbrook::engine
