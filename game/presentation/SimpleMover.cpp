/*
 * Keeps at most one movement tween: StartMove kills the previous one, then builds a new one from
 * the current settings.
 */
#include "game/presentation/SimpleMover.h"

#include "engine/anim/Tweens.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void SimpleMover::Describe(TypeDescriber<SimpleMover>& d) {
  d.Base<Behaviour>()
      .Field("startAtStart", &SimpleMover::startAtStart)
      .Field("localMove", &SimpleMover::localMove)
      .Field("moveTarget", &SimpleMover::moveTarget)
      .Field("speed", &SimpleMover::speed)
      .Field("easeType", &SimpleMover::easeType)
      .Field("loop", &SimpleMover::loop)
      .Field("loopType", &SimpleMover::loopType)
      .Method("StartMove", &SimpleMover::StartMove)
      .Method("StopMove", &SimpleMover::StopMove);
}

void SimpleMover::OnStart() {
  if (startAtStart) StartMove();
}

void SimpleMover::StartMove() {
  StopMove();
  // Distance divided by speed gives the duration, so zero or less cannot work; any earlier move
  // has already been stopped.
  if (speed <= 0) return;
  Transform& t = transform();
  tween_ = localMove ? DOLocalMove(t, t.localPosition() + moveTarget, speed)
                     : DOMove(t, moveTarget, speed);
  // Speed-based means `speed` is units per second: 6 units at speed 2 take 3 seconds. Loops of -1
  // repeat without end.
  tween_.SetSpeedBased().SetEase(easeType).SetLink(this);
  if (loop) tween_.SetLoops(-1, loopType);
}

void SimpleMover::StopMove() {
  tween_.Kill();
}

}  // namespace velbrook::hoistling
