/*
 * Blends a strain animation in and out on one animator layer. The two flags record which strain is
 * active and are never both set by these methods, so callers may repeat a request every frame. A
 * change of strain cross-fades the state, while the layer's weight is tweened separately.
 */
#include "game/crane/CraneOverExtender.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kNormalizedTransition = 0.2f;
}

void CraneOverExtender::Describe(TypeDescriber<CraneOverExtender>& d) {
  d.Base<Behaviour>()
      .Field("animator", &CraneOverExtender::animator)
      .Field("fadeTime", &CraneOverExtender::fadeTime)
      .Field("animatorLayer", &CraneOverExtender::animatorLayer)
      .Method("OverExtend", &CraneOverExtender::OverExtend)
      .Method("UnderExtend", &CraneOverExtender::UnderExtend)
      .Method("Stop", &CraneOverExtender::Stop)
      .Method("Fade", &CraneOverExtender::Fade);
}

void CraneOverExtender::OverExtend() {
  // Without this check, a repeated call would restart the cross-fade and the tween each time.
  if (overExtending) return;
  overExtending = true;
  underExtending = false;
  CrossFadeTo("OverExtend");
  Fade(1);
}

void CraneOverExtender::UnderExtend() {
  if (underExtending) return;
  underExtending = true;
  overExtending = false;
  CrossFadeTo("UnderExtend");
  Fade(1);
}

void CraneOverExtender::Stop() {
  if (!overExtending && !underExtending) return;
  overExtending = false;
  underExtending = false;
  // Only the weight goes down; the animator state isn't changed.
  Fade(0);
}

void CraneOverExtender::Fade(float target) {
  // Two live tweens would write the same layer weight.
  fadeTween.Kill();
  if (!animator) return;
  float current = animator->GetLayerWeight(animatorLayer);
  // The callbacks hold their own reference and layer number, and check the reference each time
  // because the animator may go away during the fade.
  Ref<Animator> fading = animator;
  int layer = animatorLayer;
  fadeTween = Tweens::To([fading, layer] { return fading ? fading->GetLayerWeight(layer) : 0.0f; },
                         [fading, layer](float weight) {
                           if (fading) fading->SetLayerWeight(layer, weight);
                         },
                         target, std::abs(current - target) * fadeTime)
                  .SetEase(Ease::InOutSine)
                  .SetLink(this);
}

void CraneOverExtender::OnDestroy() {
  fadeTween.Kill();
}

void CraneOverExtender::CrossFadeTo(const char* state) {
  if (animator) animator->CrossFade(state, kNormalizedTransition, animatorLayer);
}

}  // namespace velbrook::hoistling
