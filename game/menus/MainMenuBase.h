#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace velbrook::hoistling {

class ButtonBase;

// The main menu, one per run, in the static menu scene. Its slot is its own: Instance() finds
// it in the loaded scenes while the slot is empty. For now it holds the menu's part of the
// cutscenes (the skip button) and ends a finished episode on the title card.
class MainMenuBase : public engine::Behaviour {
 public:
  engine::Ref<ButtonBase> skipButton;
  bool justFinishedEpisode = false;

  static MainMenuBase* Instance();
  static bool Exists();

  void GoToMenuFromFinishedEpisode(bool usedTransition);

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<MainMenuBase>& d);

 private:
  int episodeEndedToken_ = 0;
};

}  // namespace velbrook::hoistling
