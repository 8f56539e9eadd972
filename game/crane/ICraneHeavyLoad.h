#pragma once

namespace velbrook::hoistling {

// Marks the loads that hang heavy on the rope while the finger rests on the screen (crates,
// rain gutters and mice); everything else keeps its carrying weights. The objects that the hook
// lifts build on the crane, so the crane knows them only through this mark.
class ICraneHeavyLoad {
 public:
  virtual ~ICraneHeavyLoad() = default;
};

}  // namespace velbrook::hoistling
