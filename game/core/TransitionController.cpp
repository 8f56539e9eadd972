/*
 * Plays the closing and opening animations of the mousehole and runs a callback when each one
 * ends. A fade first places the hole if it was given a point, converting a world point to screen
 * pixels, then stores the callback and starts the animation through Close or Open. OnFadeOutDone
 * and OnFadeInDone later hand control back to the caller. The default placement read in OnCreate
 * is the base for every later move.
 */
#include "game/core/TransitionController.h"

#include "engine/anim/Animator.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Application.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void TransitionController::Describe(TypeDescriber<TransitionController>& d) {
  d.Base<Behaviour>()
      .Field("transitionAnimator", &TransitionController::transitionAnimator)
      .Field("transInStateName", &TransitionController::transInStateName)
      .Field("transOutStateName", &TransitionController::transOutStateName)
      .Field("canvasScaler", &TransitionController::canvasScaler)
      .Field("mouseholeMask", &TransitionController::mouseholeMask)
      .Method("OnFadeOutDone", &TransitionController::OnFadeOutDone)
      .Method("OnFadeInDone", &TransitionController::OnFadeInDone)
      .Method(
          "FadeOutOfScene", +[](TransitionController& t) { t.FadeOutOfScene(); })
      .Method(
          "FadeIntoScene", +[](TransitionController& t) { t.FadeIntoScene(); });
}

void TransitionController::OnCreate() {
  RectTransform* hole = mouseholeMask.get();
  if (!hole) return;
  defaultPivot = hole->pivot();
  defaultScreenPos = hole->screenPosition();
  defaultPos = hole->anchoredPosition();
  Rect r = hole->rect();
  defaultSize = {r.width, r.height};
}

void TransitionController::SetMouseholeZoomTargetScreen(Vector2 p) {
  RectTransform* hole = mouseholeMask.get();
  // The size divides below, and it stays zero until OnCreate has measured the mask.
  if (!hole || defaultSize.x == 0 || defaultSize.y == 0) return;
  float referenceHeight =
      canvasScaler ? canvasScaler->referenceResolution.y : float(Screen::height());
  // Converts screen pixels to canvas units: with a reference height of 1080 on a screen 540 high,
  // k is 2, so 100 pixels become 200 units.
  float k = referenceHeight / float(Screen::height());
  float dx = (p.x - defaultScreenPos.x) * k;
  float dy = (p.y - defaultScreenPos.y) * k;
  // Pivot and position shift by the same distance, so an unscaled mask with a centred default
  // pivot stays where it is while its pivot lands on the target. With a width of 400 and dx of
  // 200, the pivot's x becomes (200 + 200) / 400 = 1.
  hole->SetPivot(
      {(dx + defaultSize.x * 0.5f) / defaultSize.x, (dy + defaultSize.y * 0.5f) / defaultSize.y});
  hole->SetAnchoredPosition({defaultPos.x + dx, defaultPos.y + dy});
}

void TransitionController::ResetMouseholeZoomTarget() {
  RectTransform* hole = mouseholeMask.get();
  if (!hole) return;
  hole->SetPivot(defaultPivot);
  hole->SetAnchoredPosition(defaultPos);
}

Vector2 TransitionController::ToScreen(Vector3 worldPoint, Camera* cam) {
  if (!cam) cam = Camera::main();
  // With no camera at all, the target is the middle of the screen.
  if (!cam) return {Screen::width() * 0.5f, Screen::height() * 0.5f};
  Vector3 s = cam->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

void TransitionController::Close(Callback callback) {
  // Replaces a callback still waiting from an earlier close, which then never runs.
  outCallback = std::move(callback);
  if (Animator* a = transitionAnimator.get()) a->Play(transOutStateName, 0, 0);
}

void TransitionController::Open(Callback callback) {
  inCallback = std::move(callback);
  if (Animator* a = transitionAnimator.get()) a->Play(transInStateName, 0, 0);
}

void TransitionController::FadeOutOfScene(Callback callback) {
  ResetMouseholeZoomTarget();
  Close(std::move(callback));
}

void TransitionController::FadeOutOfScene(Callback callback, Vector3 worldPoint, Camera* cam) {
  FadeOutOfScene(std::move(callback), ToScreen(worldPoint, cam));
}

void TransitionController::FadeOutOfScene(Callback callback, Vector2 screenPoint) {
  SetMouseholeZoomTargetScreen(screenPoint);
  Close(std::move(callback));
}

void TransitionController::FadeIntoScene(Callback callback) {
  // Unlike the plain fade out, this does not reset the target, so the hole opens from wherever it
  // was last placed.
  Open(std::move(callback));
}

void TransitionController::FadeIntoScene(Callback callback, Vector3 worldPoint, Camera* cam) {
  FadeIntoScene(std::move(callback), ToScreen(worldPoint, cam));
}

void TransitionController::FadeIntoScene(Callback callback, Vector2 screenPoint) {
  SetMouseholeZoomTargetScreen(screenPoint);
  Open(std::move(callback));
}

void TransitionController::OnFadeOutDone() {
  Log::Info("OnFadeOutDone");
  Callback callback = std::move(outCallback);
  // Cleared before the call, so a callback that starts another fade out can store its own callback
  // without losing it.
  outCallback = nullptr;
  if (callback) callback();
}

void TransitionController::OnFadeInDone() {
  Log::Info("OnFadeInDone");
  Callback callback = std::move(inCallback);
  inCallback = nullptr;
  if (callback) callback();
}

}  // namespace velbrook::hoistling
