/*
 * Fits the game camera to the screen's aspect each time that changes, and runs a menu of tabbed
 * panels with volume controls. Opening the menu hides the HUD and shows the current panel;
 * switching tabs swaps that panel, with currentTabID and currentPanel kept in step. The volume
 * handlers pass a change to the AudioManager and write the result into the partner control, under
 * one shared guard flag. OnStart has to find the camera before OnLateUpdate has any effect.
 */
#include "game/menus/UIManager.h"

#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void UIManager::Describe(TypeDescriber<UIManager>& d) {
  d.Base<Behaviour>()
      .Field("HUDCanvas", &UIManager::HUDCanvas)
      .Field("HUDCanvasGroup", &UIManager::HUDCanvasGroup)
      .Field("MenuCanvas", &UIManager::MenuCanvas)
      .Field("MenuPanelSettings", &UIManager::MenuPanelSettings)
      .Field("MenuPanel1", &UIManager::MenuPanel1)
      .Field("MenuPanel2", &UIManager::MenuPanel2)
      .Field("MenuPanel3", &UIManager::MenuPanel3)
      .Field("MenuPanelDebug", &UIManager::MenuPanelDebug)
      .Field("musicVolumeMute", &UIManager::musicVolumeMute)
      .Field("sfxVolumeMute", &UIManager::sfxVolumeMute)
      .Field("musicVolumeSlider", &UIManager::musicVolumeSlider)
      .Field("sfxVolumeSlider", &UIManager::sfxVolumeSlider)
      .Field("currentTabID", &UIManager::currentTabID)
      .Method("HUDOpenMenu", &UIManager::HUDOpenMenu)
      .Method("MenuCloseMenu", &UIManager::MenuCloseMenu)
      .Method("MenuToggle", &UIManager::MenuToggle)
      .Method("MenuSetTabSettings", &UIManager::MenuSetTabSettings)
      .Method("MenuSetTabTab1", &UIManager::MenuSetTabTab1)
      .Method("MenuSetTabTab2", &UIManager::MenuSetTabTab2)
      .Method("MenuSetTabTab3", &UIManager::MenuSetTabTab3)
      .Method("MenuSetTabDebug", &UIManager::MenuSetTabDebug)
      .Method("UIButtonClickGeneric", &UIManager::UIButtonClickGeneric)
      .Method("InitAudioElements", &UIManager::InitAudioElements)
      .Method("MenuMusicVolume", &UIManager::MenuMusicVolume)
      .Method("MenuSFXVolume", &UIManager::MenuSFXVolume)
      .Method("MenuMusicMute", &UIManager::MenuMusicMute)
      .Method("MenuSFXMute", &UIManager::MenuSFXMute)
      .Method("SetLandscapeMode", &UIManager::SetLandscapeMode)
      .Method("SetPortraitMode", &UIManager::SetPortraitMode);
}

void UIManager::OnStart() {
  // An instance that is refused as the singleton gets no camera from here, so its OnLateUpdate has
  // nothing to work on.
  if (!InitSingleton()) return;
  GameCamera = Camera::main();
  // The size is read once, before OnLateUpdate changes it; reading it again later would take an
  // already adjusted size as the base.
  if (GameCamera) baseCameraSize = GameCamera->orthographicSize;
}

// Landscape keeps the visible width at twice the base size, portrait the visible height.
void UIManager::OnLateUpdate() {
  Camera* camera = GameCamera.get();
  if (!camera) return;
  float aspect = camera->aspect();
  // The stored aspect starts at 0, so the first valid one passes and later frames cost only this
  // comparison. An aspect of 0 or less is left out, since it would spoil the division below.
  if (aspect == lastCameraAspect || aspect <= 0) return;
  isLandscape = aspect > 1;
  // The orthographic size is half the visible height. With a base of 5, an aspect of 2 gives 5 / 2
  // = 2.5, and half the width is 2.5 * 2 = 5; an aspect of 0.5 keeps half the height at 5. At
  // exactly 1 both formulas agree.
  camera->orthographicSize = isLandscape ? baseCameraSize / aspect : baseCameraSize;
  lastCameraAspect = aspect;
}

void UIManager::MenuToggle(bool open) {
  // Alpha alone would leave an invisible HUD that still takes taps, so raycasts and interaction
  // are switched along with it.
  if (CanvasGroup* hud = HUDCanvasGroup.get()) {
    hud->alpha = open ? 0 : 1;
    hud->blocksRaycasts = !open;
    hud->interactable = !open;
  }
  if (MenuCanvas) MenuCanvas->SetActive(open);
  // The panel is looked up on first use from currentTabID. It stays remembered after closing, so
  // the same object is switched off and on again.
  if (!currentPanel) currentPanel = PanelOf(currentTabID);
  if (currentPanel) currentPanel->SetActive(open);
}

GameObject* UIManager::PanelOf(Tab tab) const {
  switch (tab) {
    case Tab::SETTINGS:
      return MenuPanelSettings.get();
    case Tab::TAB1:
      return MenuPanel1.get();
    case Tab::TAB2:
      return MenuPanel2.get();
    case Tab::TAB3:
      return MenuPanel3.get();
    case Tab::DEBUG:
      return MenuPanelDebug.get();
  }
  // The switch covers each Tab value, so only a number outside the enum gets here. Callers also
  // get null for a panel that was not assigned, and test for it.
  return nullptr;
}

// The click sounds even when the tab is already showing. A tab without a panel still becomes the
// current one: the old panel goes dark and nothing replaces it.
void UIManager::MenuSwitchTab(Tab tab) {
  UIButtonClickGeneric();
  // The tab alone is not enough for the early exit: with no panel remembered yet, the lookup below
  // still has to run.
  if (tab == currentTabID && currentPanel) return;
  if (currentPanel) currentPanel->SetActive(false);
  currentTabID = tab;
  currentPanel = PanelOf(tab);
  if (currentPanel) currentPanel->SetActive(true);
}

// The menu opens on TAB1 whatever was shown last. After TAB3, MenuToggle first shows MenuPanel3,
// then the switch hides it and shows MenuPanel1. The switch also plays the click, so none is
// played here.
void UIManager::HUDOpenMenu() {
  MenuToggle(true);
  MenuSwitchTab(Tab::TAB1);
}

void UIManager::MenuCloseMenu() {
  UIButtonClickGeneric();
  MenuToggle(false);
}

void UIManager::UIButtonClickGeneric() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXUIClick();
}

// Copies the AudioManager's state into the four controls. The guard is raised first, because
// setting a control may call its handler, which would send a half-copied state back to the audio.
void UIManager::InitAudioElements() {
  AudioManager* audio = AudioManager::Instance();
  if (block || !audio) return;
  block = true;
  if (musicVolumeSlider) musicVolumeSlider->SetValue(audio->GetMusicVolume());
  if (sfxVolumeSlider) sfxVolumeSlider->SetValue(audio->GetSFXVolume());
  if (musicVolumeMute) musicVolumeMute->SetIsOn(audio->IsMutedMusic());
  if (sfxVolumeMute) sfxVolumeMute->SetIsOn(audio->IsMutedSFX());
  block = false;
}

void UIManager::MenuMusicVolume(float vol) {
  AudioManager* audio = AudioManager::Instance();
  if (block || !audio) return;
  block = true;
  float result = audio->SetGlobalMusicVolume(vol, false);
  // The toggle follows the volume that was returned, not the one asked for: a result of exactly 0
  // shows as muted, anything else as unmuted. The guard keeps MenuMusicMute from answering this
  // change and moving the slider again.
  if (musicVolumeMute) musicVolumeMute->SetIsOn(result == 0);
  block = false;
}

void UIManager::MenuSFXVolume(float vol) {
  AudioManager* audio = AudioManager::Instance();
  if (block || !audio) return;
  block = true;
  float result = audio->SetAllSFXVolume(vol, false);
  if (sfxVolumeMute) sfxVolumeMute->SetIsOn(result == 0);
  block = false;
}

// The reverse of MenuMusicVolume: the mute call returns a volume, and the slider is moved to it
// while the guard holds back the slider's own handler.
void UIManager::MenuMusicMute(bool ison) {
  AudioManager* audio = AudioManager::Instance();
  if (block || !audio) return;
  block = true;
  float result = audio->MuteMusic(ison);
  if (musicVolumeSlider) musicVolumeSlider->SetValue(result);
  block = false;
}

// Shares its guard with the music handlers, so no volume handler can run inside another.
void UIManager::MenuSFXMute(bool ison) {
  AudioManager* audio = AudioManager::Instance();
  if (block || !audio) return;
  block = true;
  float result = audio->MuteSFX(ison);
  if (sfxVolumeSlider) sfxVolumeSlider->SetValue(result);
  block = false;
}

}  // namespace velbrook::hoistling
