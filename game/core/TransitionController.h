#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velbrook::engine {
class Animator;
class Camera;
class CanvasScaler;
class RectTransform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

using namespace velbrook::engine;

// The full-screen mousehole: a mask with a hole that closes onto a point and opens from one.
// The closing and opening animations call OnFadeOutDone and OnFadeInDone at their last frame.
class TransitionController : public Behaviour {
 public:
  using Callback = std::function<void()>;

  Ref<Animator> transitionAnimator;
  std::string transInStateName = "TransIn";
  std::string transOutStateName = "TransOut";
  Ref<CanvasScaler> canvasScaler;
  Ref<RectTransform> mouseholeMask;
  Vector2 defaultPivot{0.5f, 0.5f};
  Vector2 defaultScreenPos{0, 0};
  Vector2 defaultPos{0, 0};
  Vector2 defaultSize{0, 0};

  void FadeOutOfScene() { FadeOutOfScene(nullptr); }
  void FadeOutOfScene(Callback callback);
  void FadeOutOfScene(Callback callback, Vector3 worldPoint, Camera* cam);
  void FadeOutOfScene(Callback callback, Vector2 screenPoint);
  void FadeIntoScene() { FadeIntoScene(nullptr); }
  void FadeIntoScene(Callback callback);
  void FadeIntoScene(Callback callback, Vector3 worldPoint, Camera* cam);
  void FadeIntoScene(Callback callback, Vector2 screenPoint);
  void OnFadeOutDone();
  void OnFadeInDone();

  void SetMouseholeZoomTargetScreen(Vector2 screenPoint);
  void ResetMouseholeZoomTarget();

  void OnCreate() override;
  static void Describe(TypeDescriber<TransitionController>& d);

 private:
  static Vector2 ToScreen(Vector3 worldPoint, Camera* cam);
  void Close(Callback callback);
  void Open(Callback callback);

  Callback outCallback;
  Callback inCallback;
};

}  // namespace velbrook::hoistling
