/*
 * Lists the control area, rope length and hook look for reflection, on top of what the DataAsset
 * base describes.
 */
#include "game/crane/CraneConfig.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void CraneConfig::Describe(TypeDescriber<CraneConfig>& d) {
  d.Base<DataAsset>()
      .Field("area", &CraneConfig::area)
      .Field("ropeLength", &CraneConfig::ropeLength)
      .Field("hookLook", &CraneConfig::hookLook);
}

}  // namespace velbrook::hoistling
