/*
 * Raises one event at start and a second from a routine after a set delay.
 */
#include "game/levels/LevelStartEvents.h"

#include "engine/core/loop/Wait.h"
#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelStartEvents::Describe(TypeDescriber<LevelStartEvents>& d) {
  d.Base<Behaviour>()
      .Field("unfoldSeconds", &LevelStartEvents::unfoldSeconds)
      .Field("onLevelStart", &LevelStartEvents::onLevelStart)
      .Field("onLevelUnfolded", &LevelStartEvents::onLevelUnfolded);
}

void LevelStartEvents::OnStart() {
  onLevelStart.Invoke();
  StartRoutine(Unfold());
}

Routine LevelStartEvents::Unfold() {
  // A plain timer that does not follow LevelLoader's Unfold, so unfoldSeconds has to be set to
  // suit the level.
  co_await wait::Seconds(unfoldSeconds);
  onLevelUnfolded.Invoke();
}

}  // namespace velbrook::hoistling
