/*
 * Makes the two save steps callable by name; in this base they do nothing, so each saver overrides
 * what it needs.
 */
#include "game/workshop/AssemblySaver.h"

#include "engine/core/reflection/Reflection.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void AssemblySaver::Describe(TypeDescriber<AssemblySaver>& d) {
  d.Base<Behaviour>()
      .Method("RegisterAttachments", &AssemblySaver::RegisterAttachments)
      .Method("WriteAttachmentsToFile", &AssemblySaver::WriteAttachmentsToFile);
}

}  // namespace velbrook::hoistling
