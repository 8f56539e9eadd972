#pragma once

#include "engine/core/object/Behaviour.h"

namespace velbrook::hoistling {

// Base of the savers that write a finished build to its file.
class AssemblySaver : public engine::Behaviour {
 public:
  virtual void RegisterAttachments() {}
  virtual void WriteAttachmentsToFile() {}

  static void Describe(engine::TypeDescriber<AssemblySaver>& d);
};

}  // namespace velbrook::hoistling
