#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Text;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Shows the program's version and the commit it was built from; removed in a release build
// unless showInRelease.
class VersionNumber : public engine::Behaviour {
 public:
  bool showInRelease = false;
  engine::Ref<engine::Text> versionText;

  static std::string BuildVersion();
  static std::string BuildVersionReadable();

  void OnStart() override;
  static void Describe(engine::TypeDescriber<VersionNumber>& d);
};

}  // namespace velbrook::hoistling
