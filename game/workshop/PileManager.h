#pragma once

#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "game/core/HintObject.h"

namespace velbrook::hoistling {

class Pile;

// The piles of one workshop; only one is open at a time.
class PileManager : public HintObject {
 public:
  std::vector<engine::Ref<Pile>> Piles;
  engine::Event<> OnPiledOpened;

  void CloseOpenPiles();
  void DisablePiles();
  void PileWasOpened() { OnPiledOpened.Invoke(); }
  bool IsActiveAndReadyForHint() override;

  static void Describe(engine::TypeDescriber<PileManager>& d);
};

}  // namespace velbrook::hoistling
