/*
 * Declares the fades in three forms each: centred on the current or default target, on a world
 * point, or on a screen point. Callers start a fade and pass a callback; the animation reports its
 * end through the two Done methods, which run it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Animator;
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// The full-screen mousehole: a mask with a hole that closes onto a point and opens from one.
// The closing and opening animations call OnFadeOutDone and OnFadeInDone at their last frame.
class TransitionController : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Animator> transitionAnimator;
  // Names of the animator states that Open and Close play from their beginning.
  std::string transInStateName = "TransIn";
  std::string transOutStateName = "TransOut";
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::RectTransform> mouseholeMask;
  // The mask's own placement, overwritten in OnCreate when a mask is set; ResetMouseholeZoomTarget
  // restores the pivot and anchored position from it.
  engine::Vector2 defaultPivot{0.5f, 0.5f};
  engine::Vector2 defaultScreenPos{0, 0};
  engine::Vector2 defaultPos{0, 0};
  engine::Vector2 defaultSize{0, 0};

  void FadeOutOfScene() { FadeOutOfScene(nullptr); }
  void FadeOutOfScene(Callback callback);
  // A null camera means the main camera.
  void FadeOutOfScene(Callback callback, engine::Vector3 worldPoint, engine::Camera* cam);
  void FadeOutOfScene(Callback callback, engine::Vector2 screenPoint);
  void FadeIntoScene() { FadeIntoScene(nullptr); }
  void FadeIntoScene(Callback callback);
  void FadeIntoScene(Callback callback, engine::Vector3 worldPoint, engine::Camera* cam);
  void FadeIntoScene(Callback callback, engine::Vector2 screenPoint);
  void OnFadeOutDone();
  void OnFadeInDone();

  // Takes screen pixels; does nothing without a mask or with a mask of no size.
  void SetMouseholeZoomTargetScreen(engine::Vector2 screenPoint);
  void ResetMouseholeZoomTarget();

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<TransitionController>& d);

 private:
  static engine::Vector2 ToScreen(engine::Vector3 worldPoint, engine::Camera* cam);
  void Close(Callback callback);
  void Open(Callback callback);

  // One pending callback for each direction, so a fade in does not replace the one waiting on a
  // fade out.
  Callback outCallback;
  Callback inCallback;
};

}  // namespace velbrook::hoistling
