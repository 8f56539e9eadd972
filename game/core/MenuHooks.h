#pragma once

#include <functional>

namespace velbrook::hoistling {

// What the intro and the level flow ask of the main menu, which sits above them: the menu fills
// these in while it lives, and an empty one is skipped. One set per run.
struct MenuHooks {
  std::function<void()> showAndStartMenu;
  std::function<void()> setupLevelChoosers;
  std::function<void()> levelLoadComplete;

  static MenuHooks& Get();
};

}  // namespace velbrook::hoistling
