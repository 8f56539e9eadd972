/*
 * Fits the toolbox around the base menu's screen changes. A tap on the toolbox and a menu load
 * both end in GoToState, which sets up the toolbox objects, lets the base enter the state and then
 * picks the control that keys and gamepad start from. Beside this run a spoken line that repeats
 * on a timer and a looping punch of the toolbox picture; each has one handle and is stopped before
 * it is started again.
 */
#include "game/menus/MainMenuMobile.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/LevelChooser.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/ToolButton.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

// The strings are the names reflection knows these members by; renaming a member in C++ does not
// change its string, and changing a string breaks lookups by the old name.
void MainMenuMobile::Describe(TypeDescriber<MainMenuMobile>& d) {
  d.Base<MainMenuBase>()
      .Field("Tools", &MainMenuMobile::Tools)
      .Field("ToolBox", &MainMenuMobile::ToolBox)
      .Field("toolboxGFXHolder", &MainMenuMobile::toolboxGFXHolder)
      .Field("toolboxClosed", &MainMenuMobile::toolboxClosed)
      .Field("toolboxOpened", &MainMenuMobile::toolboxOpened)
      .Field("MenuTitle", &MainMenuMobile::MenuTitle)
      .Field("toolboxOpen", &MainMenuMobile::toolboxOpen)
      .Field("toolboxClose", &MainMenuMobile::toolboxClose)
      .Method("ToolBoxPressed", &MainMenuMobile::ToolBoxPressed)
      .Method("PlayToolboxSpeak", &MainMenuMobile::PlayToolboxSpeak);
}

void MainMenuMobile::OnStart() {
  MainMenuBase::OnStart();
}

void MainMenuMobile::ToolBoxPressed() {
  GoToState(MenuState::ChooseStory);
}

// Only MainMenu and ChooseStory change the toolbox here; other states leave it and its spoken line
// as they were and go straight to the base.
void MainMenuMobile::GoToState(MenuState newState, bool instant) {
  if (newState == MenuState::MainMenu) {
    StartToolboxLine();
    if (ToolBox) {
      Vector3 p = ToolBox->localPosition();
      // Replaces only the height: a toolbox at (3, 10, 0) moves to (3, -59, 0).
      ToolBox->SetLocalPosition({p.x, kClosedToolboxY, p.z});
    }
    if (toolboxClosed) toolboxClosed->SetActive(true);
    if (MenuTitle) MenuTitle->SetActive(true);
    if (Tools) Tools->SetActive(false);
  } else if (newState == MenuState::ChooseStory) {
    StopToolboxLine();
    if (MenuTitle) MenuTitle->SetActive(false);
    if (Tools) Tools->SetActive(true);
    PlayOnToolbox(toolboxOpen.get());
  }
  MainMenuBase::GoToState(newState, instant);
  // Gets the requested state as an argument, so the choice does not depend on what the base left
  // in currentMenuState.
  SelectFirstControl(newState);
}

// Keys and the gamepad start each screen from its main control: the closed toolbox, or the tool
// to play next.
void MainMenuMobile::SelectFirstControl(MenuState state) {
  SelectedLook* look = nullptr;
  if (state == MenuState::MainMenu && toolboxClosed)
    look = toolboxClosed->GetComponent<SelectedLook>();
  if (state == MenuState::ChooseStory) {
    // The loop does not stop at the first match, so the highest active episode wins: with tools 1
    // and 3 active, tool 3 is selected.
    for (int e = 1; e <= 4; ++e)
      if (ToolButton* tool = ToolOf(e); tool && tool->isActive) look = tool->GetSelectedLook();
  }
  SelectedLook::Initialize(look);
}

void MainMenuMobile::CancelClick() {
  if (SettingsOpen()) {
    StartToolboxLine();
    return;
  }
  MainMenuBase::CancelClick();
  // Reads the state after the base has handled the click, so a change made there decides whether
  // this step applies.
  if (currentMenuState == MenuState::OpenNewEpisode) GoToState(MenuState::ChooseStory);
}

bool MainMenuMobile::LoadMainMenu() {
  MainMenuBase::LoadMainMenu();
  if (menuButton) menuButton->gameObject().SetActive(true);
  // Has to come before GoToState below: if the state is still MainMenu, closing the settings
  // starts the toolbox line, and entering ChooseStory then stops it.
  CloseSettingsMenu();
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
  HideChooser();
  if (homeObject) homeObject->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
  StartAmbience();
  GoToState(MenuState::ChooseStory);
  return true;
}

void MainMenuMobile::OpenEpisodes() {
  MainMenuBase::OpenEpisodes();
  if (toolboxOpened) toolboxOpened->SetActive(true);
  if (toolboxClosed) toolboxClosed->SetActive(false);
  // Ends the idle punch and restores normal scale, since an opened toolbox no longer needs to call
  // for a tap.
  PunchToolbox(false);
}

void MainMenuMobile::CloseEpisodes() {
  MainMenuBase::CloseEpisodes();
  if (toolboxClosed) toolboxClosed->SetActive(true);
  if (toolboxOpened) toolboxOpened->SetActive(false);
  PunchToolbox(true);
}

void MainMenuMobile::OpenSettingsMenu() {
  MainMenuBase::OpenSettingsMenu();
  PlayOnToolbox(settingsOpenSound.get());
  StopToolboxLine();
}

void MainMenuMobile::CloseSettingsMenu() {
  // Only the title screen gets its line back; settings closed over the choice of tools leave the
  // toolbox silent.
  if (currentMenuState == MenuState::MainMenu) StartToolboxLine();
  MainMenuBase::CloseSettingsMenu();
}

void MainMenuMobile::PlayToolboxSpeak() {
  PlayMenuSpeak(speak_toolbox.get(), 0, true, nullptr);
}

// Stops the old loop first, so repeated calls never stack two voices; each call also restarts the
// full wait before the first line.
void MainMenuMobile::StartToolboxLine() {
  StopToolboxLine();
  Ref<MainMenuMobile> self = this;
  // The menu is passed as a parameter because a coroutine copies its parameters into its frame,
  // while captures would live in the temporary lambda and be gone after the first wait.
  toolboxLine_ = StartRoutine([](Ref<MainMenuMobile> menu) -> Routine {
    while (menu) {
      co_await wait::Seconds(kToolboxLineEvery);
      // Tested again because the menu can go away during the wait.
      if (menu) menu->PlayToolboxSpeak();
    }
  }(self));
}

void MainMenuMobile::StopToolboxLine() {
  StopRoutine(toolboxLine_);
  toolboxLine_ = {};
}

void MainMenuMobile::PlayOnToolbox(SFXSoundList* sound) {
  if (!sound) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(sound);
}

void MainMenuMobile::PunchToolbox(bool on) {
  // Comes before the check for the picture, so an old tween is ended even when there is nothing to
  // punch.
  toolboxPunch_.Kill();
  toolboxPunch_ = Tween();
  Transform* gfx = toolboxGFXHolder.get();
  if (!gfx) return;
  // A tween killed in mid-punch can leave the picture slightly scaled, and the next punch would
  // start from that size.
  gfx->SetLocalScale({1, 1, 1});
  if (!on) return;
  // The random length and delay are drawn once per call, when the tween is built; -1 loops it
  // until it is killed.
  toolboxPunch_ = DOPunchScale(*gfx, {0.05f, 0.05f, 0.05f}, Random::Range(1.4f, 1.6f), 4, 0.4f)
                      .SetDelay(Random::Range(3.9f, 10.5f))
                      .SetLoops(-1);
}

}  // namespace velbrook::hoistling
