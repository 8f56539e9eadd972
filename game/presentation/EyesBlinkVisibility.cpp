/*
 * Switches an EyesBlink on and off with visibility. Each return to the screen draws a new delay,
 * and also restarts blinking that other code had stopped.
 */
#include "game/presentation/EyesBlinkVisibility.h"

#include "engine/core/reflection/Reflection.h"
#include "game/presentation/EyesBlink.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void EyesBlinkVisibility::Describe(TypeDescriber<EyesBlinkVisibility>& d) {
  d.Base<Behaviour>().Field("eyesBlink", &EyesBlinkVisibility::eyesBlink);
}

void EyesBlinkVisibility::OnBecameVisible() {
  if (eyesBlink) eyesBlink->StartBlinking();
}

void EyesBlinkVisibility::OnBecameInvisible() {
  if (eyesBlink) eyesBlink->StopBlinking();
}

}  // namespace velbrook::hoistling
