/*
 * Closes the open piles when one is about to open or when all are disabled, and allows a hint only
 * while no pile is open.
 */
#include "game/workshop/PileManager.h"

#include <algorithm>

#include "engine/core/reflection/Reflection.h"
#include "game/workshop/Pile.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void PileManager::Describe(TypeDescriber<PileManager>& d) {
  d.Base<HintObject>()
      .Field("Piles", &PileManager::Piles)
      .Field("OnPiledOpened", &PileManager::OnPiledOpened)
      .Method("CloseOpenPiles", &PileManager::CloseOpenPiles)
      .Method("DisablePiles", &PileManager::DisablePiles);
}

void PileManager::CloseOpenPiles() {
  for (auto& pile : Piles) {
    if (pile && pile->PileOpen) pile->PutContentInPile(true);
  }
}

void PileManager::DisablePiles() {
  // Closing must come first: it shows the filled graphic again, which DisablePile then hides.
  CloseOpenPiles();
  for (auto& pile : Piles) {
    if (pile) pile->DisablePile();
  }
}

bool PileManager::IsActiveAndReadyForHint() {
  // Missing piles count as closed, so an empty list is ready for a hint.
  return std::none_of(Piles.begin(), Piles.end(),
                      [](const Ref<Pile>& p) { return p && p->PileOpen; });
}

}  // namespace velbrook::hoistling
