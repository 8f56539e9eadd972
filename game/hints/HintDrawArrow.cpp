/*
 * Draws an arrow from start to target and fades it out when the cue stops. DoAction lays out a
 * dynamic line and starts Draw, which reveals the line and then the head; StopAction replaces that
 * routine with FadeOut. routine_ holds whichever of the two was started last, and the line's
 * enabled flag tells whether an arrow is on screen.
 */
#include "game/hints/HintDrawArrow.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr float kMinimumLength = 0.1f;

// Turns the sprite's up side along the direction; a zero direction has no angle, so the rotation
// stays as it was.
void Face(SpriteRenderer* sprite, Vector3 at, Vector3 direction) {
  if (!sprite) return;
  Transform& t = sprite->transform();
  t.SetPosition(at);
  if (glm::length(Vector2(direction)) > 0)
    t.SetEulerAngles({0, 0, math::SignedAngle({0, 1}, Vector2(direction))});
}

void Show(SpriteRenderer* sprite, bool on) {
  if (sprite) sprite->SetEnabled(on);
}
}  // namespace

void HintDrawArrow::Describe(TypeDescriber<HintDrawArrow>& d) {
  d.Base<HintActionBase>()
      .Field("start", &HintDrawArrow::start)
      .Field("target", &HintDrawArrow::target)
      .Field("line", &HintDrawArrow::line)
      .Field("lineTip", &HintDrawArrow::lineTip)
      .Field("arrowHead", &HintDrawArrow::arrowHead)
      .Field("arrowAnimator", &HintDrawArrow::arrowAnimator)
      .Field("drawSound", &HintDrawArrow::drawSound)
      .Field("useDynamicLine", &HintDrawArrow::useDynamicLine)
      .Field("detail", &HintDrawArrow::detail)
      .Field("curve", &HintDrawArrow::curve)
      .Field("curvePower", &HintDrawArrow::curvePower)
      .Field("offsetStart", &HintDrawArrow::offsetStart)
      .Field("offsetTarget", &HintDrawArrow::offsetTarget)
      .Field("fadeInTime", &HintDrawArrow::fadeInTime)
      .Field("fadeOutTime", &HintDrawArrow::fadeOutTime);
}

void HintDrawArrow::OnStart() {
  StopRoutine(routine_);
  HideAll();
}

// Stays true during the fade-out, so DoAction ignores a new cue until FadeOut has hidden the line.
bool HintDrawArrow::Showing() const {
  return line && line->enabled();
}

void HintDrawArrow::HideAll() {
  if (drawSound) drawSound->Stop();
  Show(lineTip.get(), false);
  Show(arrowHead.get(), false);
  if (line) line->SetEnabled(false);
}

bool HintDrawArrow::LayOut() {
  Vector3 from = start->position(), to = target->position();
  float length = glm::distance(from, to);
  float inner = length - offsetStart - offsetTarget;
  if (inner <= kMinimumLength) {
    line->SetEnabled(false);
    return false;
  }
  // Offsets become fractions of the full length: at length 10 with offsets 1 and 2, a is 0.1, b is
  // 0.8 and inner is 7.
  float a = offsetStart <= 0 ? 0 : std::clamp(offsetStart / length, 0.0f, 1.0f);
  float b = offsetTarget <= 0 ? 1 : std::clamp(1 - offsetTarget / length, 0.0f, 1.0f);
  Vector3 first = from + (to - from) * a, last = from + (to - from) * b;
  // The code below reads positions[1] and positions[points - 2], so two points are the least.
  int points = std::max(detail, 2);
  line->positions.assign(size_t(points), first);
  for (int i = 1; i < points; ++i) {
    float f = float(i) / float(points - 1);
    Vector3 p = first + (last - first) * f;
    // The last point is kept off the curve so that the line ends exactly at the offset position.
    if (i < points - 1) p.y += inner * curve.Evaluate(f) * curvePower;
    line->positions[size_t(i)] = p;
  }
  Face(lineTip.get(), first, first - line->positions[1]);
  // Uses the final segment, so the head follows the end of the curve.
  Face(arrowHead.get(), last, last - line->positions[size_t(points - 2)]);
  return true;
}

void HintDrawArrow::DoAction() {
  if (!Has(start && target && line, "start, target or line") || Showing()) return;
  if (useDynamicLine && !LayOut()) return;
  StopRoutine(routine_);
  routine_ = StartRoutine(Draw());
}

void HintDrawArrow::SetAlpha(float alpha) {
  for (GradientAlphaKey& key : line->colorGradient.alphaKeys) key.alpha = alpha;
  for (SpriteRenderer* sprite : {lineTip.get(), arrowHead.get()}) {
    if (sprite) sprite->color.a = alpha;
  }
}

Routine HintDrawArrow::Draw() {
  Gradient& gradient = line->colorGradient;
  gradient.mode = GradientMode::Fixed;
  // Fixed mode gives a hard edge: the line is opaque up to the first key's time and clear beyond
  // it, so moving that key from 0 to 1 draws the line.
  gradient.alphaKeys = {{1, 0}, {0, 1}};
  line->SetEnabled(true);
  Show(lineTip.get(), true);
  // An earlier fade-out leaves this at 0.
  if (lineTip) lineTip->color.a = 1;
  if (drawSound) drawSound->Play();
  float t = 0;
  while (t < 1) {
    // At fadeInTime 0.5 a frame of 0.1 seconds adds 0.2; at 0 the line is complete at once.
    t = fadeInTime > 0 ? std::min(1.0f, t + Time::deltaTime() / fadeInTime) : 1;
    gradient.alphaKeys[0].time = t;
    if (t < 1) co_await wait::NextFrame();
  }
  co_await wait::Seconds(0.15f);
  Show(arrowHead.get(), true);
  if (arrowHead) arrowHead->color.a = 1;
  if (arrowAnimator) arrowAnimator->Play("DrawArrow");
  co_await wait::Seconds(0.2f);
  if (drawSound) drawSound->Stop();
}

void HintDrawArrow::StopAction() {
  StopRoutine(routine_);
  if (Showing()) routine_ = StartRoutine(FadeOut());
}

Routine HintDrawArrow::FadeOut() {
  if (drawSound) drawSound->Play();
  float elapsed = 0;
  // A fadeOutTime of 0 skips the loop and hides the arrow at once.
  while (fadeOutTime > 0 && elapsed < fadeOutTime) {
    SetAlpha(1 - elapsed / fadeOutTime);
    co_await wait::NextFrame();
    elapsed += Time::deltaTime();
  }
  SetAlpha(0);
  HideAll();
}

}  // namespace velbrook::hoistling
