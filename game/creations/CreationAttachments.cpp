/*
 * Binds each list of the creation record to its key for reflection. CreationFile saves through
 * JsonUtility but reads with key tables of its own, so a key has to be spelled the same in both
 * places.
 */
#include "game/creations/CreationAttachments.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {
using namespace velbrook::engine;

void CreationAttachments::Describe(TypeDescriber<CreationAttachments>& d) {
  using C = CreationAttachments;
  // If a key were renamed only here, Parse would not find it in newly saved files: a needed list
  // would be reported as missing, and one that isn't needed would stay empty without a message.
  d.Field("attachedObjects", &C::attachedObjects)
      .Field("objectPositionsX", &C::objectPositionsX)
      .Field("objectRotationsX", &C::objectRotationsX)
      .Field("objectScalesX", &C::objectScalesX)
      .Field("objectPositionsY", &C::objectPositionsY)
      .Field("objectRotationsY", &C::objectRotationsY)
      .Field("objectScalesY", &C::objectScalesY)
      .Field("objectPositionsZ", &C::objectPositionsZ)
      .Field("objectRotationsZ", &C::objectRotationsZ)
      .Field("objectScalesZ", &C::objectScalesZ)
      .Field("sortingOrders", &C::sortingOrders)
      .Field("connectedBodyNames", &C::connectedBodyNames)
      .Field("anchorPositionsX", &C::anchorPositionsX)
      .Field("anchorPositionsY", &C::anchorPositionsY)
      .Field("connectedAnchorPositionsX", &C::connectedAnchorPositionsX)
      .Field("connectedAnchorPositionsY", &C::connectedAnchorPositionsY)
      .Field("currentConnectedHingeName", &C::currentConnectedHingeName)
      .Field("subParents", &C::subParents)
      .Field("sortingNumbers", &C::sortingNumbers);
}

}  // namespace velbrook::hoistling
