#pragma once

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "game/core/Singleton.h"

namespace velbrook::engine {
class Camera;
class CanvasGroup;
class Slider;
class Toggle;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

enum class Tab { SETTINGS = 0, TAB1 = 1, TAB2 = 2, TAB3 = 3, DEBUG = 4 };
VELBROOK_ENUM(Tab, SETTINGS, TAB1, TAB2, TAB3, DEBUG)

// Keeps the game camera's framing when the screen turns (the width in landscape, the height in
// portrait), and runs a simple tabbed menu with music and effects volume controls.
class UIManager : public Singleton<UIManager> {
 public:
  engine::Ref<engine::GameObject> HUDCanvas;
  engine::Ref<engine::CanvasGroup> HUDCanvasGroup;
  engine::Ref<engine::GameObject> MenuCanvas;
  engine::Ref<engine::GameObject> MenuPanelSettings;
  engine::Ref<engine::GameObject> MenuPanel1;
  engine::Ref<engine::GameObject> MenuPanel2;
  engine::Ref<engine::GameObject> MenuPanel3;
  engine::Ref<engine::GameObject> MenuPanelDebug;
  engine::Ref<engine::Toggle> musicVolumeMute;
  engine::Ref<engine::Toggle> sfxVolumeMute;
  engine::Ref<engine::Slider> musicVolumeSlider;
  engine::Ref<engine::Slider> sfxVolumeSlider;
  Tab currentTabID = Tab::SETTINGS;
  engine::Ref<engine::GameObject> currentPanel;
  bool isLandscape = true;
  float lastCameraAspect = 0;
  float baseCameraSize = 0;
  engine::Ref<engine::Camera> GameCamera;

  void HUDOpenMenu();
  void MenuCloseMenu();
  void MenuToggle(bool open);
  void MenuSetTabSettings() { MenuSwitchTab(Tab::SETTINGS); }
  void MenuSetTabTab1() { MenuSwitchTab(Tab::TAB1); }
  void MenuSetTabTab2() { MenuSwitchTab(Tab::TAB2); }
  void MenuSetTabTab3() { MenuSwitchTab(Tab::TAB3); }
  void MenuSetTabDebug() { MenuSwitchTab(Tab::DEBUG); }
  void UIButtonClickGeneric();
  void InitAudioElements();
  void MenuMusicVolume(float vol);
  void MenuSFXVolume(float vol);
  void MenuMusicMute(bool ison);
  void MenuSFXMute(bool ison);
  void SetLandscapeMode() { isLandscape = true; }
  void SetPortraitMode() { isLandscape = false; }

  void OnStart() override;
  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<UIManager>& d);

 private:
  void MenuSwitchTab(Tab tab);
  engine::GameObject* PanelOf(Tab tab) const;
  // Set while a volume control updates the others, so they do not call back.
  bool block = false;
};

}  // namespace velbrook::hoistling
