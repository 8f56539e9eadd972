/*
 * Shows or hides this button at each enabling, depending on the progress stored for one episode,
 * and sets the neighbouring button's navigation to match.
 */
#include "game/menus/SpaceShuttleMenuButton.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/ToolButton.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
constexpr int kFirstCoopEpisode = 5;
}

void SpaceShuttleMenuButton::Describe(TypeDescriber<SpaceShuttleMenuButton>& d) {
  d.Base<Behaviour>().Field("WaterPumpAndCan", &SpaceShuttleMenuButton::WaterPumpAndCan);
}

void SpaceShuttleMenuButton::OnEnable() {
  auto* tool = GetComponent<ToolButton>();
  auto* look = GetComponent<ButtonBase>();
  bool reached = GameProgressManager::MaxLevelReached()[kFirstCoopEpisode] > 0;
  if (WaterPumpAndCan) {
    // Until the episode is reached, or without a ToolButton, right leads from the neighbour back
    // to itself, so keys do not land on the hidden button.
    Button* right = reached && tool ? tool->button.get() : WaterPumpAndCan.get();
    WaterPumpAndCan->navigation.selectOnRight = right;
  }
  if (!reached) {
    if (tool) tool->SetInactive();
    if (look) look->HideButton();
    return;
  }
  if (look) look->ShowButton();
}

}  // namespace velbrook::hoistling
