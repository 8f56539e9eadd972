/*
 * Adds a toolbox to the base menu by overriding its screen, episode and settings steps, with the
 * closed and opened looks kept as separate objects that are switched on and off.
 */
#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "game/menus/MainMenuBase.h"

namespace velbrook::hoistling {

// The main menu of phones and tablets: a toolbox that opens on a tap to show the tools.
class MainMenuMobile : public MainMenuBase {
 public:
  // In seconds, and also the wait before the first line.
  static constexpr float kToolboxLineEvery = 10;
  static constexpr float kClosedToolboxY = -59;

  engine::Ref<engine::GameObject> Tools;
  engine::Ref<engine::Transform> ToolBox;
  engine::Ref<engine::Transform> toolboxGFXHolder;
  // OpenEpisodes and CloseEpisodes switch this and toolboxOpened in opposite directions, so change
  // both together.
  engine::Ref<engine::GameObject> toolboxClosed;
  engine::Ref<engine::GameObject> toolboxOpened;
  engine::Ref<engine::GameObject> MenuTitle;
  std::shared_ptr<SFXSoundList> toolboxOpen;
  std::shared_ptr<SFXSoundList> toolboxClose;

  void ToolBoxPressed();
  void PlayToolboxSpeak();

  void CancelClick() override;
  void GoToState(MenuState newState, bool instant = false) override;
  bool LoadMainMenu() override;
  void OpenEpisodes() override;
  void CloseEpisodes() override;
  void OpenSettingsMenu() override;
  void CloseSettingsMenu() override;

  void OnStart() override;
  static void Describe(engine::TypeDescriber<MainMenuMobile>& d);

 private:
  void SelectFirstControl(MenuState state);
  void StartToolboxLine();
  void StopToolboxLine();
  void PlayOnToolbox(SFXSoundList* sound);
  void PunchToolbox(bool on);
  // Holds the one running line, and is reset to empty when the line is stopped.
  engine::RoutineHandle toolboxLine_;
  engine::Tween toolboxPunch_;
};

}  // namespace velbrook::hoistling
