/*
 * Writes the version and build id into a label once at start, or removes the whole object where
 * they should not be shown.
 */
#include "game/core/VersionNumber.h"

#include <fmt/format.h>

#include "engine/core/files/BuildInfo.h"
#include "engine/core/loop/Application.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Text.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void VersionNumber::Describe(TypeDescriber<VersionNumber>& d) {
  d.Base<Behaviour>()
      .Field("showInRelease", &VersionNumber::showInRelease)
      .Field("versionText", &VersionNumber::versionText);
}

std::string VersionNumber::BuildVersion() {
  return BuildInfo::Version();
}

// The build stamps the commit rather than a date; it says more about which build this is.
std::string VersionNumber::BuildVersionReadable() {
  return BuildInfo::Id();
}

void VersionNumber::OnStart() {
  if (!Application::isDebugBuild() && !showInRelease) {
    Destroy(&gameObject());
    // Leaves at once, so no text is set on an object that is being destroyed.
    return;
  }
  // A label set in the field wins over one on the same object; with neither, nothing is shown.
  Text* label = versionText ? versionText.get() : gameObject().GetComponent<Text>();
  // Version 1.2 with id abc reads "v1.2, abc".
  if (label) label->SetText(fmt::format("v{0}, {1}", BuildVersion(), BuildVersionReadable()));
}

}  // namespace velbrook::hoistling
