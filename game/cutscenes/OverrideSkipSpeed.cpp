/*
 * Describes the skip speed to the reflection system, on top of what the base Behaviour describes.
 */
#include "game/cutscenes/OverrideSkipSpeed.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void OverrideSkipSpeed::Describe(TypeDescriber<OverrideSkipSpeed>& d) {
  d.Base<Behaviour>().Field("overrideSkipSpeed", &OverrideSkipSpeed::overrideSkipSpeed);
}

}  // namespace velbrook::hoistling
