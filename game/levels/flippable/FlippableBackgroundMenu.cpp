/*
 * Calls Init directly and sets isInitialized itself, so the inherited OnUpdate no longer runs
 * RunInitialization, which would look for a level's flipper.
 */
#include "game/levels/flippable/FlippableBackgroundMenu.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void FlippableBackgroundMenu::OnStart() {
  Init();
  isInitialized = true;
}

void FlippableBackgroundMenu::FlipUp() {
  FlippableBackground::FlipUp();
  if (backgroundSky) backgroundSky->color.a = 1;
}

}  // namespace velbrook::hoistling
