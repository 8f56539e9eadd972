#pragma once

namespace velbrook::engine {

// What this program is: its version and the commit it was built from. Written by the build.
struct BuildInfo {
  static const char* Name();
  static const char* Version();
  // The commit, with "-dirty" for uncommitted changes; "unknown" outside a git checkout.
  static const char* Id();
};

}  // namespace velbrook::engine
