/*
 * Keeps the list of directors to advance and ticks them each frame from a copy, with both the game
 * and the unscaled delta so that each can follow its own clock.
 */
#include "engine/sequencer/SequencerSystem.h"

#include <algorithm>

#include "engine/core/loop/Engine.h"
#include "engine/sequencer/PlayableDirector.h"

namespace velbrook::engine {

void SequencerSystem::OnAnimate() {
  const Clock& clock = engine_.clock();
  // A copy: directors may start, stop or destroy each other from their callbacks.
  ticking_.assign(directors_.begin(), directors_.end());
  for (const auto& ref : ticking_) {
    PlayableDirector* director = ref.get();
    // Tested at its turn, because an earlier director's callbacks may have destroyed or disabled
    // this one.
    if (!director || !director->isActiveAndEnabled()) continue;
    director->Tick(clock.deltaTime, clock.unscaledDeltaTime);
  }
}

void SequencerSystem::Add(PlayableDirector& director) {
  // Entries of destroyed directors are dropped here too.
  std::erase_if(directors_, [](const Ref<PlayableDirector>& d) { return !d; });
  if (std::find(directors_.begin(), directors_.end(), &director) == directors_.end())
    directors_.emplace_back(&director);
}

void SequencerSystem::Remove(PlayableDirector& director) {
  std::erase_if(directors_,
                [&](const Ref<PlayableDirector>& d) { return !d || d.get() == &director; });
}

}  // namespace velbrook::engine
