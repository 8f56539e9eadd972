#pragma once

#include "game/levels/flippable/FlippableBackground.h"

namespace velbrook::hoistling {

// The main menu's scenery. It sets itself up on its first frame instead of registering with a
// level's flipper; the menu stands it up.
class FlippableBackgroundMenu : public FlippableBackground {
 public:
  void FlipUp() override;

  void OnStart() override;
};

}  // namespace velbrook::hoistling
