/*
 * Drives the home menu as a state machine: GoToState runs the enter method of the wanted state,
 * and that method shows, hides, silences or starts what the state needs. Tool buttons and level
 * choosers feed it through wantedEpisodeNumber and loadLevelIndex, which StartGame passes to
 * LevelLoader. Other systems reach the menu through MenuHooks, set in OnEnable, and through the
 * episodeEnded event. Delays, speech and timers are routines on this object, so a state that calls
 * StopEveryRoutine must do so before starting its own.
 */
#include "game/menus/MainMenuBase.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Application.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/audio/SFXSoundList.h"
#include "game/core/MenuHooks.h"
#include "game/core/StaticLoader.h"
#include "game/core/StaticState.h"
#include "game/core/TransitionController.h"
#include "game/crane/CraneController.h"
#include "game/hints/HintButton.h"
#include "game/input/InputManager.h"
#include "game/levels/LevelDataLookup.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectHolder.h"
#include "game/levels/LevelTransitionManager.h"
#include "game/menus/ButtonBase.h"
#include "game/menus/ButtonLevelSelect.h"
#include "game/menus/LevelChooser.h"
#include "game/menus/SelectedLook.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/ToolButton.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// The menu in use: set by OnEnable or found by Instance, and emptied by OnDestroy.
Ref<MainMenuBase> _instance;
// Exists only for its initialiser, which registers the reset of the static reference; the value
// itself is not read.
[[maybe_unused]] const bool kReset = StaticState::Register([] { _instance.Reset(); });

// Stands in for the sky of an episode whose first level has no level data.
const Color kMissingSky{255 / 255.0f, 161 / 255.0f, 161 / 255.0f, 1};

LevelLoader* Loader() {
  return LevelLoader::Instance();
}

void StopMusic() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
}

void StopAllSpeech() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSpeaks();
}

// Many of the menu's objects are optional, so an empty reference is simply skipped.
void SetActive(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void ShowCutsceneBars(bool show) {
  CraneController::cutsceneBarsShown().Invoke(show);
}
}  // namespace

void MainMenuBase::Describe(TypeDescriber<MainMenuBase>& d) {
  // LoadMainMenu returns a bool, so it is registered through a small function that drops the
  // result; the plus sign turns the lambda into a plain function pointer.
  d.Base<Behaviour>()
      .Field("mainMenuParent", &MainMenuBase::mainMenuParent)
      .Field("homeObject", &MainMenuBase::homeObject)
      .Field("zoomTarget", &MainMenuBase::zoomTarget)
      .Field("menuCam", &MainMenuBase::menuCam)
      .Field("homeMouseAnimator", &MainMenuBase::homeMouseAnimator)
      .Field("levelChooser1", &MainMenuBase::levelChooser1)
      .Field("levelChooser2", &MainMenuBase::levelChooser2)
      .Field("levelChooser3", &MainMenuBase::levelChooser3)
      .Field("levelChooser4", &MainMenuBase::levelChooser4)
      .Field("levelSelectButton", &MainMenuBase::levelSelectButton)
      .Field("menuButton", &MainMenuBase::menuButton)
      .Field("hintButton", &MainMenuBase::hintButton)
      .Field("toggleObjects", &MainMenuBase::toggleObjects)
      .Field("tool_Episode_1", &MainMenuBase::tool_Episode_1)
      .Field("tool_Episode_2", &MainMenuBase::tool_Episode_2)
      .Field("tool_Episode_3", &MainMenuBase::tool_Episode_3)
      .Field("tool_Episode_4", &MainMenuBase::tool_Episode_4)
      .Field("settingsMenu", &MainMenuBase::settingsMenu)
      .Field("settingsOpenButton", &MainMenuBase::settingsOpenButton)
      .Field("speak_screwdriver", &MainMenuBase::speak_screwdriver)
      .Field("speak_solderingIron", &MainMenuBase::speak_solderingIron)
      .Field("speak_glueGun", &MainMenuBase::speak_glueGun)
      .Field("speak_hammer", &MainMenuBase::speak_hammer)
      .Field("speak_toolbox", &MainMenuBase::speak_toolbox)
      .Field("speak_playtoolsAgain", &MainMenuBase::speak_playtoolsAgain)
      .Field("ambienceSource", &MainMenuBase::ambienceSource)
      .Field("skipButton", &MainMenuBase::skipButton)
      .Field("settingsOpenSound", &MainMenuBase::settingsOpenSound)
      .Field("toolboxSource", &MainMenuBase::toolboxSource)
      .Method("ShowAndStartmenu", &MainMenuBase::ShowAndStartmenu)
      .Method("CancelClick", &MainMenuBase::CancelClick)
      .Method(
          "LoadMainMenu", +[](MainMenuBase& m) { m.LoadMainMenu(); })
      .Method("Quit", &MainMenuBase::Quit)
      .Method("OpenSettingsMenu", &MainMenuBase::OpenSettingsMenu)
      .Method("CloseSettingsMenu", &MainMenuBase::CloseSettingsMenu)
      .Method("RepeatToolSpeak", &MainMenuBase::RepeatToolSpeak)
      .Method("PlayToolMenuSpeak", &MainMenuBase::PlayToolMenuSpeak)
      .Method("GoToMenuFromFinishedEpisode", &MainMenuBase::GoToMenuFromFinishedEpisode);
}

// Searches the scene only when no living menu is remembered, and keeps what it finds.
MainMenuBase* MainMenuBase::Instance() {
  if (!_instance) _instance = GameObject::FindObjectOfType<MainMenuBase>();
  return _instance.get();
}

// Unlike Instance, this does not search, so it stays false until a menu has been enabled or found.
bool MainMenuBase::Exists() {
  return static_cast<bool>(_instance);
}

bool MainMenuBase::UiVisible() const {
  return mainMenuParent && mainMenuParent->activeSelf();
}

// Connects the menu to the rest of the game and then hides it; ShowAndStartmenu brings it up. The
// first menu enabled stays the instance.
void MainMenuBase::OnEnable() {
  if (!_instance) _instance = this;
  MenuHooks& hooks = MenuHooks::Get();
  // The hooks outlive this call, so they hold a Ref and do nothing once the menu is destroyed.
  Ref<MainMenuBase> self = this;
  hooks.showAndStartMenu = [self] {
    if (self) self->ShowAndStartmenu();
  };
  hooks.setupLevelChoosers = [self] {
    if (self) self->SetupLevelChoosers();
  };
  hooks.levelLoadComplete = [self] {
    if (self) self->levelLoadComplete = true;
  };
  InputManager::SetMainMenuVisibleQuery([] {
    MainMenuBase* menu = Instance();
    return menu && menu->UiVisible();
  });
  // The tokens remember that the listeners are in place. OnDisable leaves both alone, so enabling
  // the menu again does not make one click count twice.
  if (menuButton && menuButton->button && !cancelToken_)
    cancelToken_ = menuButton->button->onClick.AddListener([this] { CancelClick(); });
  if (settingsOpenButton && !settingsToken_) {
    settingsOpenButton->onClick.RemoveAllListeners();
    settingsToken_ = settingsOpenButton->onClick.AddListener([this] { OpenSettingsMenu(); });
  }
  SetActive(mainMenuParent, false);
  SetActive(homeObject, false);
}

void MainMenuBase::OnDisable() {
  MenuHooks& hooks = MenuHooks::Get();
  hooks.showAndStartMenu = nullptr;
  hooks.setupLevelChoosers = nullptr;
  hooks.levelLoadComplete = nullptr;
  InputManager::SetMainMenuVisibleQuery(nullptr);
}

void MainMenuBase::OnStart() {
  Ref<MainMenuBase> self = this;
  // The event is static and outlasts the menu, so OnDestroy has to remove this listener. Only the
  // current instance reacts to it.
  episodeEndedToken_ = LevelTransitionManager::episodeEnded().AddListener([self] {
    if (self && Instance() == self.get()) self->GoToMenuFromFinishedEpisode(true);
  });
  // A loader that started before the menu did not find it.
  if (Loader()) SetupLevelChoosers();
}

void MainMenuBase::OnDestroy() {
  if (_instance.get() == this) _instance.Reset();
  if (episodeEndedToken_) LevelTransitionManager::episodeEnded().RemoveListener(episodeEndedToken_);
}

// Both numbers must be stored before the state changes, because StartGame reads them during
// GoToState.
void MainMenuBase::LoadLevel(int levelIndex, int ep) {
  wantedEpisodeNumber = ep;
  loadLevelIndex = levelIndex;
  GoToState(MenuState::Playing);
}

// Puts the menu in place first and then fades into it. IntroRoutine runs as the callback of the
// fade, or straight away if there is no transition controller.
void MainMenuBase::ShowAndStartmenu() {
  SetActive(mainMenuParent, true);
  CloseEpisodes();
  SceneManager& scenes = SceneManager::Get();
  for (const char* name : {"GameIntro", "LanguageSelection"})
    if (scenes.GetSceneByName(name)) StaticLoader::UnloadScene(name);
  GoToState(MenuState::MainMenu);
  LevelLoader* loader = Loader();
  TransitionController* transition = loader ? loader->transitionController.get() : nullptr;
  Ref<MainMenuBase> self = this;
  auto start = [self] {
    if (self) self->StartRoutine(self->IntroRoutine());
  };
  if (!transition) {
    start();
    return;
  }
  Vector3 at = zoomTarget ? zoomTarget->position() : Vector3(0, 0, 0);
  transition->FadeIntoScene(start, at, menuCam ? menuCam.get() : Camera::main());
}

// Wires the buttons shortly after the menu appears and makes sure of the ambience later;
// StartAmbience does nothing if it is already playing.
Routine MainMenuBase::IntroRoutine() {
  StopMusic();
  co_await wait::Seconds(0.2);
  Ref<MainMenuBase> self = this;
  if (levelSelectButton)
    levelSelectButton->SetupLevelSeleectButton([self] {
      if (self) self->LevelSelectClickedCallback();
    });
  SetupToolButtons();
  co_await wait::Seconds(1.5);
  StartAmbience();
}

// Switching the chooser objects on lets them build themselves through OnCreate, after which each
// one switches itself off again.
void MainMenuBase::SetupLevelChoosers() {
  SetupBackgroundColors();
  for (LevelChooser* chooser : GameObject::FindObjectsOfType<LevelChooser>(true))
    chooser->gameObject().SetActive(true);
}

void MainMenuBase::SetupBackgroundColors() {
  LevelLoader* loader = Loader();
  if (!loader) return;
  for (int e = 1; e <= 7; ++e) {
    const std::vector<Level>* levels = loader->EpisodeLevels(e);
    // An episode without levels keeps the colour it had.
    if (!levels || levels->empty()) continue;
    const std::string& scene = levels->front().scene;
    std::shared_ptr<LevelObjectHolder> data = LevelDataLookup::ForScene(scene).currentLevel;
    if (!data) {
      Log::Info("could not find levelObject for " + scene +
                ", make sure that a levelObject is created (Tov tools/update Level object)");
    }
    // Indexed by episode number, so the colour of episode 1 is at index 1.
    EpisodeStartColors[e] = data ? data->skyColor : kMissingSky;
  }
}

// An episode already chosen wins. Otherwise the third character of the active scene's name is read
// as a digit: '4' gives 4, while a letter gives a number above 9, for which ChooserOf has no
// chooser.
int MainMenuBase::CurrentEpisodeNumber() const {
  if (wantedEpisodeNumber != 0) return wantedEpisodeNumber;
  Scene* active = SceneManager::Get().GetActiveScene();
  if (!active || active->name().size() < 3) return 0;
  return active->name()[2] - '0';
}

// Stops delayed steps of earlier states too, such as a pending SwitchMenuOff, so they cannot fire
// in the new one.
void MainMenuBase::StopEveryRoutine() {
  StopAllRoutines();
  playMenuSpeakRoutine = {};
  repeatToolTimer_ = {};
  // OpenEpisodeAfter may be stopped before its last line, and with the flag left on OpenEpisode
  // would refuse every later press.
  openingNewEpisode = false;
}

void MainMenuBase::StartAmbience() {
  if (ambienceSource && !ambienceSource->isPlaying()) ambienceSource->Play();
}

// Only looks at the settings object already known; Settings also searches for it.
bool MainMenuBase::SettingsOpen() const {
  SettingsMenu* settings = settingsMenu ? settingsMenu->GetComponent<SettingsMenu>() : nullptr;
  return settings && settings->IsSettingsMenuOpen();
}

// The enter methods run while currentMenuState still holds the old state; the new one is stored
// after they return.
void MainMenuBase::GoToState(MenuState newState, bool) {
  switch (newState) {
    case MenuState::ChooseStory:
      EnterChooseStory();
      break;
    case MenuState::LevelChooser:
      EnterLevelChooser();
      break;
    case MenuState::Playing:
      if (ambienceSource) ambienceSource->Stop();
      ToggleFirstScreenObjects(false);
      StartGame();
      break;
    case MenuState::OpenNewEpisode:
      EnterOpenNewEpisode();
      // Leaves without storing the state, because EnterOpenNewEpisode may have moved on to
      // Playing, and storing it here would overwrite that.
      return;
    case MenuState::MainMenu:
      EnterMainMenu();
      break;
    default:
      break;
  }
  currentMenuState = newState;
}

void MainMenuBase::EnterChooseStory() {
  // Has to come first: OpenEpisodes below starts the speech and the repeat timer as routines, and
  // stopping later would end them too.
  StopEveryRoutine();
  SetActive(mainMenuParent, true);
  StartAmbience();
  StopMusic();
  SetActive(homeObject, true);
  OpenEpisodes();
  ToggleFirstScreenObjects(false);
  SetupToolButtons();
  if (menuButton) menuButton->ShowButton();
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
}

void MainMenuBase::SwitchMenuOff() {
  SetActive(mainMenuParent, false);
  SetActive(homeObject, false);
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
  CloseSettingsMenu();
}

void MainMenuBase::EnterLevelChooser() {
  StopEveryRoutine();
  // The menu stays for a second while the change to the chooser is under way. It is scheduled
  // after StopEveryRoutine, which would cancel it.
  StartRoutine(After(1, [this] { SwitchMenuOff(); }));
  StopMusic();
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
  ToggleFirstScreenObjects(false);
  // Fixes the episode now, since ShowLevelChooser may run much later and picks its chooser by this
  // number.
  wantedEpisodeNumber = CurrentEpisodeNumber();
  if (levelSelectButton) levelSelectButton->HideButton();
  if (LevelChooser* chooser = ChooserOf(wantedEpisodeNumber)) chooser->SetCurrentLevelFromSave();
  Ref<MainMenuBase> self = this;
  auto folded = [self] {
    if (self) self->ShowLevelChooser(false);
  };
  // A level that still stands is folded down first, and the chooser appears from the callback;
  // otherwise it appears at once.
  if (LevelLoader* loader = Loader(); loader && loader->CurrentLevelObjectFlipper()) {
    loader->FoldLevelDown(folded);
  } else {
    folded();
  }
  if (menuButton) menuButton->ShowButton();
}

// Decides how an episode begins. With progress beyond level 0 its level chooser opens; without it,
// level 0 is loaded directly, so a new player does not have to choose.
void MainMenuBase::EnterOpenNewEpisode() {
  StopRepeatToolTimer();
  StopEveryRoutine();
  StopAllSpeech();
  ToggleFirstScreenObjects(false);
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
  if (menuButton) menuButton->ShowButton();
  // Clamped because it indexes the progress array; wantedEpisodeNumber itself stays unchanged.
  int wanted = std::clamp(wantedEpisodeNumber, 0, PKeys::kEpisodeCount - 1);
  if (GameProgressManager::MaxLevelReached()[wanted] > 0) {
    firstTimeInEpisode = false;
    if (ambienceSource) ambienceSource->Stop();
    SetActive(mainMenuParent, false);
    SetActive(homeObject, false);
    CloseSettingsMenu();
    ShowLevelChooser(true);
    // Stored here because GoToState does not do it for this state.
    currentMenuState = MenuState::OpenNewEpisode;
    return;
  }
  firstTimeInEpisode = true;
  if (wanted < static_cast<int>(EpisodeStartColors.size())) {
    // Held by reference, so that the colour filled in by SetupBackgroundColors on the next line is
    // the one the camera gets. All zeros counts as not filled in yet.
    Color& sky = EpisodeStartColors[wanted];
    if (sky == Color{0, 0, 0, 0}) SetupBackgroundColors();
    if (Camera* camera = Camera::main()) camera->backgroundColor = sky;
  }
  loadLevelIndex = 0;
  GoToState(MenuState::Playing);
}

void MainMenuBase::EnterMainMenu() {
  SetActive(mainMenuParent, true);
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(true);
  if (menuButton) menuButton->gameObject().SetActive(false);
  HideChooser();
  CloseEpisodes();
  SetActive(homeObject, true);
  StopMusic();
  StopAllSpeech();
  StartAmbience();
  // Must follow CloseEpisodes, which switches the same objects off.
  ToggleFirstScreenObjects(true);
}

void MainMenuBase::HideChooser() {
  // Empty until ShowLevelChooser has run once, and then there is nothing to hide.
  LevelChooser* chooser = currentLevelChooser.get();
  if (!chooser) return;
  chooser->Hide(false);
  chooser->gameObject().SetActive(false);
}

void MainMenuBase::StartGame() {
  Ref<MainMenuBase> self = this;
  // Brings the level select button back five seconds into the level. Going to the chooser sooner
  // stops this routine, so the button does not pop up there.
  StartRoutine(After(5, [self] {
    if (!self || !self->levelSelectButton) return;
    self->levelSelectButton->LevelSelectButtonReset();
    self->levelSelectButton->ShowButton();
  }));
  LevelLoader* loader = Loader();
  // On the first visit the load is asked for while the menu still shows, and the menu goes half a
  // second later. Otherwise the menu is switched off before the load begins.
  if (firstTimeInEpisode) {
    if (loader) loader->LoadLevel(loadLevelIndex, wantedEpisodeNumber);
    StartRoutine(After(0.5f, [this] { SwitchMenuOff(); }));
    if (menuButton) menuButton->gameObject().SetActive(false);
    return;
  }
  if (menuButton) menuButton->gameObject().SetActive(false);
  SetActive(mainMenuParent, false);
  SetActive(homeObject, false);
  if (loader) loader->LoadLevel(loadLevelIndex, wantedEpisodeNumber);
  if (settingsOpenButton) settingsOpenButton->gameObject().SetActive(false);
  CloseSettingsMenu();
}

// The function is taken by value so that it lives in the routine across the wait; a reference to
// the caller's temporary would be dead by then.
Routine MainMenuBase::After(float seconds, std::function<void()> then) {
  co_await wait::Seconds(seconds);
  then();
}

// Choosers exist for episodes 1 to 4; any other number gives null.
LevelChooser* MainMenuBase::ChooserOf(int episode) const {
  switch (episode) {
    case 1:
      return levelChooser1.get();
    case 2:
      return levelChooser2.get();
    case 3:
      return levelChooser3.get();
    case 4:
      return levelChooser4.get();
    default:
      return nullptr;
  }
}

LevelChooser* MainMenuBase::SwitchCurrentLevelChooser() {
  LevelChooser* chooser = ChooserOf(wantedEpisodeNumber);
  if (!chooser) {
    Log::Info("wanted episode number not set in MainMenu");
    // Falls back to the chooser shown last, which is null if there was none.
    return currentLevelChooser.get();
  }
  return chooser;
}

void MainMenuBase::ShowLevelChooser(bool fromMenu) {
  currentLevelChooser = SwitchCurrentLevelChooser();
  LevelChooser* chooser = currentLevelChooser.get();
  if (!chooser) return;
  // Coming from the menu, the chooser is told its episode before Show, because UpdateLevels reads
  // it there. Coming from a level, it keeps its episode and reads the last level from the save.
  if (fromMenu) {
    chooser->EpisodeForLevelChooser = wantedEpisodeNumber;
  } else {
    chooser->SetCurrentLevelFromSave();
  }
  chooser->gameObject().SetActive(true);
  if (LevelLoader* loader = Loader()) {
    // Levels of all nine possible episodes are unloaded, so that none is left standing behind the
    // chooser.
    for (int e = 1; e <= 9; ++e) loader->UnloadAllLevels(loader->EpisodeLevels(e));
  }
  chooser->Show(false);
  ShowCutsceneBars(false);
}

void MainMenuBase::CancelClick() {
  // The button belongs to the menu underneath, so it is ignored while the settings are open.
  if (SettingsOpen()) return;
  if (hintButton) hintButton->Hide();
  switch (currentMenuState) {
    case MenuState::ChooseStory:
      GoToState(MenuState::MainMenu);
      // Ends the speech and delays started by the toolbox; entering the main menu starts no
      // routine of its own that this could stop.
      StopEveryRoutine();
      break;
    case MenuState::LevelChooser:
      HideChooser();
      GoToState(MenuState::MainMenu);
      break;
    case MenuState::OpenNewEpisode:
      HideChooser();
      break;
    default:
      break;
  }
}

// Goes one step back at a time: from a level to its chooser, and from the chooser to the toolbox.
// In the main menu and the toolbox the click does nothing.
void MainMenuBase::LevelSelectClickedCallback() {
  switch (currentMenuState) {
    case MenuState::OpenNewEpisode:
      GoToState(MenuState::LevelChooser);
      break;
    case MenuState::Playing:
      // Done before the change of state, so that a time scale altered by the hint does not carry
      // over into the chooser.
      if (hintButton) hintButton->ResetTimescale();
      GoToState(MenuState::LevelChooser);
      break;
    case MenuState::LevelChooser:
      GoToState(MenuState::ChooseStory);
      break;
    default:
      break;
  }
}

bool MainMenuBase::LoadMainMenu() {
  if (LevelLoader* loader = Loader()) loader->UnloadAllLevels();
  return true;
}

void MainMenuBase::GoToMenuFromFinishedEpisode(bool usedTransition) {
  justFinishedEpisode = true;
  SetupToolButtons();
  LevelLoader* loader = Loader();
  // The fade opens at the tool of the finished episode, or at the origin if the loader or the tool
  // is missing.
  Vector2 at(0, 0);
  if (ToolButton* tool = ToolOf(loader ? loader->CurrentEpisodeNumber : 0))
    at = Vector2(tool->transform().position());
  if (loader) loader->UnloadAllLevels();
  if (levelSelectButton) levelSelectButton->HideButton();
  if (menuButton) menuButton->ShowButton();
  GoToState(MenuState::ChooseStory);
  TransitionController* transition = loader ? loader->transitionController.get() : nullptr;
  // The toolbox is already set up behind the fade, so no callback is needed.
  if (usedTransition && transition) transition->FadeIntoScene(nullptr, at);
}

ToolButton* MainMenuBase::ToolOf(int episode) const {
  switch (episode) {
    case 1:
      return tool_Episode_1.get();
    case 2:
      return tool_Episode_2.get();
    case 3:
      return tool_Episode_3.get();
    case 4:
      return tool_Episode_4.get();
    default:
      return nullptr;
  }
}

// Each tool's selection handler replaces the one of the last set-up, so choosing a tool sets
// the episode once however often the toolbox opened.
void MainMenuBase::SetupToolButtons() {
  const std::array<bool, PKeys::kEpisodeCount>& finished = GameProgressManager::EpisodeFinished();
  // Runs through the four tools, skipping those not assigned, and can be called again at any time.
  for (int e = 1; e <= 4; ++e) {
    ToolButton* tool = ToolOf(e);
    if (!tool) continue;
    if (SelectedLook* look = tool->GetSelectedLook()) {
      // Tokens are stored from index 0, so episode e uses e - 1; a zero token means no listener
      // has been added yet.
      int& token = toolSelectTokens_[e - 1];
      if (token) look->OnSelectEvent.RemoveListener(token);
      token = look->OnSelectEvent.AddListener([this, e] {
        wantedEpisodeNumber = e;
        if (LevelLoader* loader = Loader()) loader->CurrentEpisodeNumber = e;
      });
    }
    // Episode 1 is always open and a later one needs the one before it: episode 3 is locked until
    // finished[2] is true.
    bool locked = e > 1 && !finished[e - 1];
    if (locked) tool->SetInactive();
    // An active tool already has its click listener from an earlier set-up, so only newly opened
    // ones go on from here.
    if (tool->isActive || locked) continue;
    if (tool->button) tool->button->onClick.RemoveAllListeners();
    tool->SetActive();
    // Read now and kept in the click listener, so the press waits as long as the look asks before
    // the episode opens.
    float delay = tool->GetSelectedLook() ? tool->GetSelectedLook()->DelaySeconds : 0;
    if (tool->button)
      tool->button->onClick.AddListener([this, e, delay] { OpenEpisode(e, delay); });
  }
}

void MainMenuBase::OpenEpisode(int episode, float delay) {
  // Further presses during the delay are ignored, so an episode is not opened twice.
  if (openingNewEpisode) return;
  openingNewEpisode = true;
  wantedEpisodeNumber = episode;
  if (LevelLoader* loader = Loader()) loader->CurrentEpisodeNumber = episode;
  StartRoutine(OpenEpisodeAfter(delay));
}

Routine MainMenuBase::OpenEpisodeAfter(float delay) {
  co_await wait::Seconds(delay);
  // Entering the state runs StopEveryRoutine, which also clears the flag below.
  GoToState(MenuState::OpenNewEpisode);
  openingNewEpisode = false;
}

// Only one menu line is handled at a time; a new one replaces the old one and its callback, which
// then does not run.
void MainMenuBase::PlayMenuSpeak(LocalizedSoundBase* speak, float delay, bool mouseTalk,
                                 std::function<void()> callback) {
  StopRoutine(playMenuSpeakRoutine);
  // The stopped routine no longer reaches its own end, so the mouse's talking is ended here.
  ToggleMouseTalk(false);
  playMenuSpeakRoutine = StartRoutine(MenuSpeak(speak, delay, mouseTalk, std::move(callback)));
}

Routine MainMenuBase::MenuSpeak(LocalizedSoundBase* speak, float delay, bool mouseTalk,
                                std::function<void()> callback) {
  // Used when there is no sound or no AudioManager, so the callback still comes, after the delay
  // and four seconds.
  float duration = 4;
  co_await wait::Seconds(delay);
  AudioManager* audio = AudioManager::Instance();
  if (speak && audio) duration = audio->PlaySpeak(speak, 1, 1);
  if (mouseTalk) ToggleMouseTalk(true);
  co_await wait::Seconds(duration);
  if (mouseTalk) ToggleMouseTalk(false);
  if (callback) callback();
}

void MainMenuBase::StopMenuSpeak() {
  StopRoutine(playMenuSpeakRoutine);
  ToggleMouseTalk(false);
  StopAllSpeech();
}

void MainMenuBase::ToggleMouseTalk(bool shouldTalk) {
  Animator* mouse = homeMouseAnimator.get();
  // Left alone while the animator is inactive, since there is nothing to play then.
  if (mouse && mouse->isActiveAndEnabled()) mouse->Play(shouldTalk ? "DoTalk" : "StopTalk", 4);
}

void MainMenuBase::OpenEpisodes() {
  StopAllSpeech();
  // No sound is given, so this is a pure pause: 0.5 seconds of delay and the default 4 make
  // PlayToolMenuSpeak come after 4.5 seconds.
  PlayMenuSpeak(nullptr, 0.5f, false, [this] { PlayToolMenuSpeak(); });
  StartRepeatToolTimer();
  ToggleFirstScreenObjects(false);
}

void MainMenuBase::CloseEpisodes() {
  StopRepeatToolTimer();
  StopAllSpeech();
  // Lets the invitation to play again be spoken once more on the next visit to the toolbox.
  speakPlayToolsAgainHasPlayed = false;
  ToggleFirstScreenObjects(false);
}

void MainMenuBase::StartRepeatToolTimer() {
  StopRepeatToolTimer();
  Ref<MainMenuBase> self = this;
  // The lambda captures nothing and gets the menu as a parameter, because parameters are copied
  // into the coroutine while captures die with the temporary lambda. The loop ends once the menu
  // is destroyed.
  repeatToolTimer_ = StartRoutine([](Ref<MainMenuBase> menu) -> Routine {
    co_await wait::Seconds(kRepeatToolFirst);
    while (menu) {
      menu->RepeatToolSpeak();
      co_await wait::Seconds(kRepeatToolEvery);
    }
  }(self));
}

void MainMenuBase::StopRepeatToolTimer() {
  StopRoutine(repeatToolTimer_);
  repeatToolTimer_ = {};
}

void MainMenuBase::RepeatToolSpeak() {
  PlayMenuSpeak(nullptr, 0, true, [this] { PlayToolMenuSpeak(); });
}

void MainMenuBase::PlayToolMenuSpeak() {
  const std::array<bool, PKeys::kEpisodeCount>& done = GameProgressManager::EpisodeFinished();
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  if (!done[4]) {
    // Names the tool of the first episode still to be finished: with episodes 1 and 2 done,
    // done[2] selects speak_glueGun.
    const std::shared_ptr<LocalizedSoundBase>& line = done[3]   ? speak_hammer
                                                      : done[2] ? speak_glueGun
                                                      : done[1] ? speak_solderingIron
                                                                : speak_screwdriver;
    if (line) audio->PlaySpeak(line.get(), 1, 1);
    return;
  }
  // After episode 4 the first call invites the child to play again, and later calls name tools at
  // random.
  if (!speakPlayToolsAgainHasPlayed) {
    speakPlayToolsAgainHasPlayed = true;
    if (speak_playtoolsAgain) audio->PlaySpeak(speak_playtoolsAgain.get(), 1, 1);
    return;
  }
  // Works like a bag: each line drawn is removed, so all four are heard before it is refilled.
  // Only across a refill can the same line come twice in a row.
  if (temp_speak_hintCollection.empty())
    temp_speak_hintCollection = {speak_screwdriver, speak_solderingIron, speak_glueGun,
                                 speak_hammer};
  int pick = Random::Range(0, static_cast<int>(temp_speak_hintCollection.size()));
  // Copied before the erase, so the sound stays alive for the playback below.
  std::shared_ptr<LocalizedSoundBase> line = temp_speak_hintCollection[pick];
  temp_speak_hintCollection.erase(temp_speak_hintCollection.begin() + pick);
  if (line) audio->PlaySpeak(line.get(), 1, 1);
}

void MainMenuBase::ToggleFirstScreenObjects(bool state) {
  for (const Ref<GameObject>& object : toggleObjects) SetActive(object, state);
}

// Searches by name only while no settings object is known, and remembers it for later calls.
SettingsMenu* MainMenuBase::Settings() {
  if (!settingsMenu) settingsMenu = GameObject::Find("SettingsMenu");
  return settingsMenu ? settingsMenu->GetComponent<SettingsMenu>() : nullptr;
}

// The menu under the settings takes no keys, pad presses or taps while they show.
void MainMenuBase::OpenSettingsMenu() {
  StopMenuSpeak();
  SettingsMenu* settings = Settings();
  // Returns before the menu is blocked, because without settings nothing would ever unblock it.
  if (!settings) return;
  Ref<MainMenuBase> self = this;
  // Set before the settings open, so that closing them always finds the callback that gives the
  // menu back its input.
  settings->OnMenuClose = [self] {
    if (self) self->SetMenuInteractable(true);
  };
  SetMenuInteractable(false);
  settings->OpenSettings();
}

void MainMenuBase::SetMenuInteractable(bool interactable) {
  if (!mainMenuParent) return;
  CanvasGroup* group = mainMenuParent->GetComponent<CanvasGroup>();
  // Adds the group when it is missing, so the blocking works without one in the scene.
  if (!group) group = &mainMenuParent->AddComponent<CanvasGroup>();
  // Both switches are needed: interactable turns the controls off, and blocksRaycasts decides
  // whether the group catches taps at all.
  group->interactable = interactable;
  group->blocksRaycasts = interactable;
}

void MainMenuBase::CloseSettingsMenu() {
  // Closes only what is open, so states can call this without checking first.
  if (SettingsMenu* settings = Settings(); settings && settings->IsSettingsMenuOpen())
    settings->CloseSettings();
}

void MainMenuBase::Quit() {
  Application::Quit();
}

}  // namespace velbrook::hoistling
