/*
 * Fades the alpha of a sprite or a shape in and out as tagged colliders enter and leave its
 * trigger. The trigger events count only while active is set, whereas the fade methods themselves
 * do not check it. Each new fade first kills the sequence and the tween before it, so two fades do
 * not fight over the same alpha.
 */
#include "game/objects/ContactVisualizer.h"

#include "engine/anim/Tweens.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SFXSoundList.h"
#include "game/objects/BreakableVisuals.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// A crate that lingers near the spot does not keep it lit.
constexpr float kShowSeconds = 3;
}  // namespace

void ContactVisualizer::Describe(TypeDescriber<ContactVisualizer>& d) {
  d.Base<HintObject>()
      .Field("alpha", &ContactVisualizer::alpha)
      .Field("fadeIn", &ContactVisualizer::fadeIn)
      .Field("fadeOut", &ContactVisualizer::fadeOut)
      .Field("disableFadeOut", &ContactVisualizer::disableFadeOut)
      .Field("triggerSprite", &ContactVisualizer::triggerSprite)
      .Field("triggerSpriteShape", &ContactVisualizer::triggerSpriteShape)
      .Field("targetTag", &ContactVisualizer::targetTag)
      .Field("showSFX", &ContactVisualizer::showSFX)
      .Field("hideSFX", &ContactVisualizer::hideSFX)
      .Method("FadeInTween", &ContactVisualizer::FadeInTween)
      .Method("FadeOutTween", &ContactVisualizer::FadeOutTween)
      .Method("Disable", &ContactVisualizer::Disable)
      .Method("Enable", &ContactVisualizer::Enable);
}

// The sprite takes precedence over the shape, as in SetAlpha. Both must keep the same order, or a
// fade would read one renderer and write the other.
float ContactVisualizer::Alpha() const {
  if (triggerSprite) return triggerSprite->color.a;
  return triggerSpriteShape ? triggerSpriteShape->fillColor.a : 0;
}

void ContactVisualizer::SetAlpha(float a) {
  if (triggerSprite) {
    triggerSprite->color.a = a;
  } else if (triggerSpriteShape) {
    triggerSpriteShape->fillColor.a = a;
  }
}

void ContactVisualizer::OnEnable() {
  active = true;
  if (triggerSprite) {
    startColor = triggerSprite->color;
  } else if (triggerSpriteShape) {
    startColor = triggerSpriteShape->fillColor;
  }
  // Keeps the renderer's colour with zero alpha, matching the invisible state set below.
  startColor.a = 0;
  SetAlpha(0);
}

void ContactVisualizer::OnTriggerEnter(Collider2D& other) {
  if (active && other.gameObject().CompareTag(targetTag)) FadeInTween();
}

void ContactVisualizer::OnTriggerExit(Collider2D& other) {
  if (active && other.gameObject().CompareTag(targetTag)) FadeOutTween();
}

void ContactVisualizer::Kill() {
  sequence.Kill();
  tween.Kill();
}

// The fade has no fixed start value but reads the current alpha, so a fade-out that interrupts a
// fade-in goes on from the level reached.
Tween ContactVisualizer::FadeTo(float target, float seconds) {
  return Tweens::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, target, seconds)
      .SetTarget(this);
}

void ContactVisualizer::FadeInTween() {
  Kill();
  sequence = Tweens::Sequence();
  // With the default times it fades in for 0.1 s, holds for 3 s and fades out over 0.5 s, so it is
  // dark again about 3.6 s after the start.
  sequence.Append(FadeTo(alpha, fadeIn))
      .AppendInterval(kShowSeconds)
      .AppendCallback([this] { FadeOutTween(); })
      .SetTarget(this);
  BreakableVisuals::PlaySound(showSFX);
}

void ContactVisualizer::FadeOutTween() {
  Kill();
  tween = FadeTo(0, fadeOut);
  BreakableVisuals::PlaySound(hideSFX);
}

void ContactVisualizer::Disable() {
  active = false;
  // Also drops a pending automatic fade-out, which would otherwise play hideSFX; this fade is
  // silent. Enable later sets only the flag, so the outline stays dark until the next fade-in.
  Kill();
  tween = FadeTo(0, disableFadeOut);
}

}  // namespace velbrook::hoistling
