/*
 * Holds what every form of the main menu shares: the enum of screens, references to the scene's
 * menu objects, and one behaviour that keeps the current state. Screen changes go through the
 * virtual GoToState, and the steps around it, such as loading the menu, opening episodes and
 * opening settings, are virtual too, so that a derived menu can add its own work and then call the
 * base. Derived menus read currentMenuState and the public references directly, and use the
 * protected helpers to find tools and choosers. Routine handles and tokens are private, so speech
 * has to be started and stopped through the methods.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {
class Animator;
class AudioSource;
class Button;
class Camera;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class ButtonBase;
class ButtonLevelSelect;
class HintButton;
class LevelChooser;
class LocalizedSoundBase;
class SFXSoundList;
class SettingsMenu;
class ToolButton;

// ChooseStory is 0, so a zero-initialised state means the choice of tools; the title screen is
// MainMenu, with the value 4.
enum class MenuState {
  ChooseStory = 0,
  LevelChooser = 1,
  Playing = 2,
  OpenNewEpisode = 3,
  MainMenu = 4,
  SpaceShuttle = 5,
  LanguageSelector = 6
};
// Lists the states a second time by hand, so a state added to the enum has to be added here as
// well.
VELBROOK_ENUM(MenuState, ChooseStory, LevelChooser, Playing, OpenNewEpisode, MainMenu, SpaceShuttle,
              LanguageSelector)

// The main menu, one per run, in the static menu scene: the title screen, the toolbox with one
// tool per solo episode, the episodes' level choosers and the buttons shown over a level. Its
// slot is its own: Instance() finds it in the loaded scenes while the slot is empty.
class MainMenuBase : public engine::Behaviour {
 public:
  static constexpr float kRepeatToolFirst = 20;
  static constexpr float kRepeatToolEvery = 30;

  // These references can be empty: the mobile menu tests homeObject, menuButton and
  // settingsOpenButton before it uses them, and new code should do the same.
  engine::Ref<engine::GameObject> mainMenuParent;
  engine::Ref<engine::GameObject> homeObject;
  engine::Ref<engine::Transform> zoomTarget;
  engine::Ref<engine::Camera> menuCam;
  engine::Ref<engine::Animator> homeMouseAnimator;
  engine::Ref<LevelChooser> levelChooser1, levelChooser2, levelChooser3, levelChooser4;
  engine::Ref<LevelChooser> currentLevelChooser;
  engine::Ref<ButtonLevelSelect> levelSelectButton;
  engine::Ref<ButtonBase> menuButton;
  engine::Ref<HintButton> hintButton;
  std::vector<engine::Ref<engine::GameObject>> toggleObjects;
  engine::Ref<ToolButton> tool_Episode_1, tool_Episode_2, tool_Episode_3, tool_Episode_4;
  // Opened by the settings button; found by the name "SettingsMenu" when not set.
  engine::Ref<engine::GameObject> settingsMenu;
  engine::Ref<engine::Button> settingsOpenButton;
  std::shared_ptr<LocalizedSoundBase> speak_screwdriver, speak_solderingIron, speak_glueGun,
      speak_hammer, speak_toolbox, speak_playtoolsAgain;
  engine::Ref<engine::AudioSource> ambienceSource;
  engine::Ref<ButtonBase> skipButton;
  std::shared_ptr<SFXSoundList> settingsOpenSound;
  engine::Ref<engine::AudioSource> toolboxSource;

  // Derived menus branch on this after calling the base, so its value can differ before and after
  // a base call.
  MenuState currentMenuState = MenuState::ChooseStory;
  int wantedEpisodeNumber = 0;
  int loadLevelIndex = 0;
  bool firstTimeInEpisode = false;
  bool levelLoadComplete = false;
  bool speakPlayToolsAgainHasPlayed = false;
  bool justFinishedEpisode = false;
  bool openingNewEpisode = false;
  std::array<engine::Color, 8> EpisodeStartColors{};

  static MainMenuBase* Instance();
  static bool Exists();

  bool UiVisible() const;
  // Writes the field and nothing else: no objects are switched and no override runs. Use GoToState
  // to enter a screen.
  void SetMenuState(MenuState state) { currentMenuState = state; }
  void LoadLevel(int levelIndex, int ep);
  void ShowAndStartmenu();
  void SetupLevelChoosers();
  void SetupBackgroundColors();
  void LevelSelectClickedCallback();
  void GoToMenuFromFinishedEpisode(bool usedTransition);
  // The callback may be empty. The mobile toolbox line passes nullptr, which becomes an empty
  // std::function, and calling one of those throws std::bad_function_call.
  void PlayMenuSpeak(LocalizedSoundBase* speak, float delay, bool mouseTalk,
                     std::function<void()> callback);
  void StopMenuSpeak();
  void ToggleMouseTalk(bool shouldTalk);
  void RepeatToolSpeak();
  void Quit();
  void OpenEpisode(int episode, float delay);

  virtual void CancelClick();
  virtual void SetupToolButtons();
  virtual void PlayToolMenuSpeak();
  // C++ takes a default argument from the static type of the caller's pointer, not from the
  // override that runs, so overrides must repeat the same default for instant.
  virtual void GoToState(MenuState newState, bool instant = false);
  virtual bool LoadMainMenu();
  virtual LevelChooser* SwitchCurrentLevelChooser();
  virtual void OpenEpisodes();
  virtual void CloseEpisodes();
  virtual void ToggleFirstScreenObjects(bool state);
  virtual void OpenSettingsMenu();
  virtual void CloseSettingsMenu();

  // An override replaces these hooks rather than adding to them, so a derived menu that overrides
  // one has to call the base version itself, as MainMenuMobile does in OnStart.
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<MainMenuBase>& d);

 protected:
  bool SettingsOpen() const;
  void StartAmbience();
  void StopEveryRoutine();
  // The result can be null and has to be tested. The mobile menu asks for episodes 1 to 4,
  // counting from 1.
  ToolButton* ToolOf(int episode) const;
  LevelChooser* ChooserOf(int episode) const;
  void HideChooser();
  int CurrentEpisodeNumber() const;

 private:
  // The settings menu's component, found by its object's name when the scene names none.
  SettingsMenu* Settings();
  void SetMenuInteractable(bool interactable);
  void EnterChooseStory();
  void EnterLevelChooser();
  void EnterOpenNewEpisode();
  void EnterMainMenu();
  void StartGame();
  void ShowLevelChooser(bool fromMenu);
  void SwitchMenuOff();
  engine::Routine IntroRoutine();
  // Takes a plain pointer, which does not keep the sound alive across the delay; the owner, such
  // as one of the shared speak_ fields, has to outlive the routine.
  engine::Routine MenuSpeak(LocalizedSoundBase* speak, float delay, bool mouseTalk,
                            std::function<void()> callback);
  engine::Routine OpenEpisodeAfter(float delay);
  // The function is taken by value so that the routine has its own copy during the wait; whatever
  // it captures by pointer or reference must still exist when the wait ends.
  engine::Routine After(float seconds, std::function<void()> then);
  void StartRepeatToolTimer();
  void StopRepeatToolTimer();

  engine::RoutineHandle playMenuSpeakRoutine;
  engine::RoutineHandle repeatToolTimer_;
  std::vector<std::shared_ptr<LocalizedSoundBase>> temp_speak_hintCollection;
  // Indices run from 0 to 3 while episodes run from 1 to 4, so an episode number used directly as
  // an index would run past the end at episode 4.
  std::array<int, 4> toolSelectTokens_{};
  int episodeEndedToken_ = 0;
  int cancelToken_ = 0;
  int settingsToken_ = 0;
};

}  // namespace velbrook::hoistling
