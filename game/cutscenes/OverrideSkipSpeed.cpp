#include "game/cutscenes/OverrideSkipSpeed.h"

#include "engine/core/Reflection.h"

namespace velbrook::hoistling {

void OverrideSkipSpeed::Describe(TypeDescriber<OverrideSkipSpeed>& d) {
  d.Base<Behaviour>().Field("overrideSkipSpeed", &OverrideSkipSpeed::overrideSkipSpeed);
}

}  // namespace velbrook::hoistling
