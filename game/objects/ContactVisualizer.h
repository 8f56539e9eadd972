#pragma once

#include <memory>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "game/core/HintObject.h"

namespace velbrook::engine {
class ShapeRenderer;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SFXSoundList;

// The glowing outline of a goal spot: it fades in while a crate is near (for 3 s at most) and
// out when it leaves; a spot that is done fades it away for good.
class ContactVisualizer : public HintObject {
 public:
  float alpha = 0.5f;
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;
  float disableFadeOut = 0.2f;
  engine::Ref<engine::SpriteRenderer> triggerSprite;
  engine::Ref<engine::ShapeRenderer> triggerSpriteShape;
  std::string targetTag = "PuzzleCrate";
  std::shared_ptr<SFXSoundList> showSFX;
  std::shared_ptr<SFXSoundList> hideSFX;
  bool active = false;
  engine::Color startColor;

  bool IsActiveAndReadyForHint() override { return enabled() && active; }
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  void FadeInTween();
  void FadeOutTween();
  void Disable();
  void Enable() { active = true; }

  static void Describe(engine::TypeDescriber<ContactVisualizer>& d);

 private:
  void Kill();
  float Alpha() const;
  void SetAlpha(float a);
  engine::Tween FadeTo(float target, float seconds);

  engine::Sequence sequence;
  engine::Tween tween;
};

}  // namespace velbrook::hoistling
