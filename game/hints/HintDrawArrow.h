#pragma once

#include "engine/core/Curve.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "game/hints/HintActionBase.h"

namespace velbrook::engine {
class Animator;
class AudioSource;
class LineRenderer;
class SpriteRenderer;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// An arrow drawn from `start` to `target` (the tip and head sprites point along their up axis): the
// line grows from its tip to the head over `fadeInTime`, the head pops on, and stopping fades the
// whole arrow out.
class HintDrawArrow : public HintActionBase {
 public:
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::SpriteRenderer> lineTip;
  engine::Ref<engine::SpriteRenderer> arrowHead;
  engine::Ref<engine::Animator> arrowAnimator;
  engine::Ref<engine::AudioSource> drawSound;
  bool useDynamicLine = true;
  int detail = 2;
  // The rise of the line along its length, times its length and `curvePower`.
  engine::AnimationCurve curve;
  float curvePower = 0.15f;
  float offsetStart = 0.5f;
  float offsetTarget = 0.5f;
  float fadeInTime = 1;
  float fadeOutTime = 0.5f;

  void DoAction() override;
  void StopAction() override;
  void OnStart() override;
  static void Describe(engine::TypeDescriber<HintDrawArrow>& d);

 private:
  bool Showing() const;
  // False when the two ends are too close for an arrow.
  bool LayOut();
  void HideAll();
  void SetAlpha(float alpha);
  engine::Routine Draw();
  engine::Routine FadeOut();

  engine::RoutineHandle routine_;
};

}  // namespace velbrook::hoistling
