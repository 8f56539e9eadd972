/*
 * Builds an episode's holes once and refreshes them on each Show. Initialize places locked buttons
 * and the lines between them; Show lays out the screen, lets UpdateLevels open holes and wire
 * taps, then drops the screen in. A tap runs StartLevelLoadProcess, which asks MainMenuBase for
 * the level and starts MoveMouseToHole; that waits for levelLoadComplete, and MouseWait then hides
 * the chooser after the dive. Two indexes must not be mixed up: currentLevelIndex counts in the
 * episode's full level list, currentBtnIndex only among the buttons.
 */
#include "game/menus/LevelChooser.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LocalizedSoundBase.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/LevelButton.h"
#include "game/menus/MainMenuBase.h"
#include "game/menus/MenuMouseHoleController.h"
#include "game/persistence/GameProgressManager.h"
#include "game/persistence/PKeys.h"
#include "game/persistence/PrefsManager.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

void LevelChooser::Describe(TypeDescriber<LevelChooser>& d) {
  d.Base<Behaviour>()
      .Field("screenHolder", &LevelChooser::screenHolder)
      .Field("levelButtonPrefab", &LevelChooser::levelButtonPrefab)
      .Field("lineHolder", &LevelChooser::lineHolder)
      .Field("levelLinePrefab", &LevelChooser::levelLinePrefab)
      .Field("gateLinesHolder", &LevelChooser::gateLinesHolder)
      .Field("levelButtonPlacementTransforms", &LevelChooser::levelButtonPlacementTransforms)
      .Field("mouseHoleController", &LevelChooser::mouseHoleController)
      .Field("lockedMouseHoleSpeak", &LevelChooser::lockedMouseHoleSpeak)
      .Field("mouseHoleClickedSpeak", &LevelChooser::mouseHoleClickedSpeak)
      .Field("ambienceSource", &LevelChooser::ambienceSource)
      .Field("EpisodeForLevelChooser", &LevelChooser::EpisodeForLevelChooser)
      .Method("Show", &LevelChooser::Show)
      .Method("Hide", &LevelChooser::Hide)
      .Method("SetCurrentLevelFromSave", &LevelChooser::SetCurrentLevelFromSave);
}

void LevelChooser::OnCreate() {
  Initialize();
}

// The flag keeps a second call from building a second set of buttons. The object switches itself
// off at the end, and Show switches it on again.
void LevelChooser::Initialize() {
  if (initialized) return;
  Hide(true);
  FillLevels();
  SetCurrentLevelFromSave();
  if (gateLinesHolder) gateLinesHolder->SetActive(false);
  initialized = true;
  gameObject().SetActive(false);
}

// Episodes outside 1 to 9 fall back to the levels of episode 1. Null without a loader, so callers
// check the result before using it.
const std::vector<Level>* LevelChooser::EpisodeLevels() const {
  LevelLoader* loader = LevelLoader::Instance();
  if (!loader) return nullptr;
  if (EpisodeForLevelChooser >= 1 && EpisodeForLevelChooser <= 9)
    return loader->EpisodeLevels(EpisodeForLevelChooser);
  Log::Info(fmt::format("episode {} not found. loading ep 1 levels", EpisodeForLevelChooser));
  return loader->EpisodeLevels(1);
}

namespace {
bool SceneExists(const Level& level) {
  return SceneManager::Get().SceneFile(level.scene).has_value();
}
}  // namespace

// Places one button for each level marked InLevelChooser, in list order, and locks them all;
// UpdateLevels opens the reached ones later.
void LevelChooser::FillLevels() {
  const std::vector<Level>* levels = EpisodeLevels();
  if (!levels || !levelButtonPrefab) {
    Log::Warning(fmt::format("{} has no levels or no button to build", gameObject().name()));
    return;
  }
  // Stays null until the first button stands, so a line is made only from the second button on:
  // five buttons get four lines.
  Transform* previous = nullptr;
  // Counts the used placement points, not the levels, so levels left out of the chooser leave no
  // gap on the path.
  size_t i = 0;
  for (const Level& level : *levels) {
    if (!level.InLevelChooser) continue;
    if (i >= levelButtonPlacementTransforms.size()) {
      Log::Warning("There does not seem to be enough levelButtonPlacementTransforms for " +
                   gameObject().name());
      break;
    }
    Transform* point = levelButtonPlacementTransforms[i].get();
    // An empty point ends the path here, even if later points are set.
    if (!point) break;
    GameObject& made = Instantiate(*levelButtonPrefab, point);
    made.SetActive(true);
    made.transform().SetLocalPosition({0, 0, 0});
    // The entry is added even when the prefab has no LevelButton, so that list positions keep
    // matching the placement points; other methods therefore test each entry for null.
    levelButtons.push_back(made.GetComponent<LevelButton>());
    if (LevelButton* b = levelButtons.back().get()) b->SetLocked(level.levelName);
    if (previous && lineHolder && levelLinePrefab) {
      GameObject& line = Instantiate(*levelLinePrefab, lineHolder.get());
      line.SetActive(true);
      segments_.push_back({&line.transform(), previous, point});
    }
    previous = point;
    ++i;
  }
  // Runs over all points, including those without a button, to hide the markers and images that
  // stand on them.
  for (const Ref<Transform>& point : levelButtonPlacementTransforms) {
    if (!point) continue;
    if (Transform* marker = point->Find("editorMouseHole")) marker->gameObject().SetActive(false);
    if (Image* image = point->gameObject().GetComponent<Image>()) image->SetEnabled(false);
  }
}

namespace {
// A parent is synced before its children, since a child's rectangle is worked out from its
// parent's.
void SyncTree(Transform& t) {
  if (auto* rect = dynamic_cast<RectTransform*>(&t)) rect->Sync();
  for (Transform* child : t.children()) SyncTree(*child);
}
}  // namespace

void LevelChooser::SyncLayout() {
  // Starts at the root because the layout above the chooser counts too, and ends before any line
  // is laid, since LaySegment reads the world positions of the points.
  SyncTree(transform().root());
  for (const Segment& s : segments_)
    if (s.line && s.from && s.to) LaySegment(*s.line, *s.from, *s.to);
}

void LevelChooser::LaySegment(Transform& t, Transform& from, Transform& to) {
  t.SetPosition(to.position());
  Vector3 v = t.InverseTransformPoint(from.position());
  float angle = 90 - glm::degrees(std::atan2(v.x, v.y));
  t.SetLocalEulerAngles({0, 0, angle});
  // The length is measured in the parent's space, not in world units, so the canvas scale does not
  // distort it. Points at (0, 0) and (30, 40) give a width of 50; the line keeps its thickness.
  Vector2 a(t.parent()->InverseTransformPoint(from.position()));
  Vector2 b(t.parent()->InverseTransformPoint(to.position()));
  if (auto* rect = dynamic_cast<RectTransform*>(&t))
    rect->SetSizeDelta({glm::length(b - a), rect->sizeDelta().y});
}

void LevelChooser::SetCurrentLevelFromSave() {
  int episode = EpisodeForLevelChooser;
  // The episode is used as an array index below, so a number out of range leaves currentLevelIndex
  // as it is.
  if (episode < 0 || episode >= PKeys::kEpisodeCount) return;
  currentLevelIndex = GameProgressManager::LastLevelPlayed()[episode];
  // Zero can mean the first level or no entry at all, so the value stored under the device
  // category is asked as well; it defaults to 0 too.
  if (currentLevelIndex != 0) return;
  currentLevelIndex = PrefsManager::GetInt(PKeys::LastLevelPlayedInEpisode[episode], 0,
                                           PrefsManager::CATEGORY::DEVICE);
}

void LevelChooser::Show(bool instant) {
  gameObject().SetActive(true);
  UnloadOtherScenes();
  if (!screenHolder) return;
  // A slide still running from an earlier Show or Hide would keep moving the same screen, and that
  // of Hide would switch it off at its end.
  DOKill(*screenHolder);
  SyncLayout();
  // Refreshes the holes before the screen is shown, so the child does not see the state of the
  // last visit.
  UpdateLevels();
  screenHolder->gameObject().SetActive(true);
  if (instant) {
    screenHolder->SetAnchoredPosition({0, 0});
    return;
  }
  // Starts each slide from the hidden height of 610, wherever the screen was, and lets it bounce
  // down to 0.
  screenHolder->SetAnchoredPosition({0, kHiddenY});
  RectTransform* screen = screenHolder.get();
  Tweens::To([screen] { return screen->anchoredPosition().y; },
             [screen](float y) {
               screen->SetAnchoredPosition({0, y});
             },
             0, kShowSeconds)
      .SetEase(Ease::OutBounce)
      .SetTarget(screen);
}

void LevelChooser::UnloadOtherScenes() {
  SceneManager& scenes = SceneManager::Get();
  // Four scenes are kept by name below, so with fewer than five loaded nothing is unloaded.
  if (scenes.sceneCount() < 5) return;
  std::vector<std::string> names;
  for (Scene* s : scenes.loadedScenes()) {
    const std::string& n = s->name();
    if (s->isUnloading()) continue;
    if (n != "MenuGUIMobile" && n != "mainScene" && n != "StaticGameLogic" && n != "Camera")
      names.push_back(n);
  }
  // The names are collected first, so unloading starts only after the loop over loadedScenes has
  // ended.
  for (const std::string& n : names) StaticLoader::UnloadScene(n);
}

// Stops the ambience and clears fromLevelChooser even if there is no screen to move. The instant
// form switches the screen off at once, the other only after sliding back up to 610.
void LevelChooser::Hide(bool instant) {
  if (ambienceSource) ambienceSource->Stop();
  if (LevelLoader* loader = LevelLoader::Instance()) loader->fromLevelChooser = false;
  if (!screenHolder) return;
  RectTransform* screen = screenHolder.get();
  DOKill(*screen);
  if (instant) {
    screen->SetAnchoredPosition({0, kHiddenY});
    screen->gameObject().SetActive(false);
    return;
  }
  Tweens::To([screen] { return screen->anchoredPosition().y; },
             [screen](float y) {
               screen->SetAnchoredPosition({0, y});
             },
             kHiddenY, kHideSeconds)
      .SetEase(Ease::InCubic)
      .SetTarget(screen)
      .OnComplete([screen] { screen->gameObject().SetActive(false); });
}

void LevelChooser::UpdateLevels() {
  if (ambienceSource) ambienceSource->Play();
  int episode = EpisodeForLevelChooser;
  const std::vector<Level>* levels = EpisodeLevels();
  if (levelButtons.empty() || !levels) {
    Log::Warning(
        fmt::format("The LevelButtons list is empty, so the level list in the LevelLoader "
                    "for episode {} is most likely empty",
                    episode));
    return;
  }
  // Progress is stored in arrays indexed by episode number; an unknown episode is treated as if
  // only its first level had been reached.
  bool known = episode >= 0 && episode < PKeys::kEpisodeCount;
  currentLevelIndex = known ? GameProgressManager::LastLevelPlayed()[episode] : 0;
  int reached = known ? GameProgressManager::MaxLevelReached()[episode] : 0;
  int count = static_cast<int>(levels->size());
  bool anyCurrent = false;
  // Walks the full level list while b walks the buttons, stepping over levels that are not in the
  // chooser. If the second of three levels is left out, button 0 gets level 0 and button 1 gets
  // level 2.
  int k = 0;
  for (int b = 0; b < static_cast<int>(levelButtons.size()); ++b, ++k) {
    LevelButton* button = levelButtons[b].get();
    while (k < count && !(*levels)[k].InLevelChooser) ++k;
    if (!button || !button->button || k >= count) continue;
    Button& control = *button->button;
    control.SetInteractable(false);
    button->gameObject().SetActive(true);
    control.colors.disabledColor = Color{64, 64, 64, 1};
    // Clears the listeners of the last refresh; otherwise one tap would start the level once for
    // each Show so far.
    control.onClick.RemoveAllListeners();
    const Level& level = (*levels)[k];
    bool missing = !SceneExists(level);
    if (missing) Log::Error("The level chooser has no scene " + level.scene + " to load");
    // Progress counts in the full list, so reached = 2 opens levels 0, 1 and 2. A level whose
    // scene cannot be found is locked as well, whatever the progress.
    if (reached < k || missing) {
      button->SetLocked(level.levelName);
      control.onClick.AddListener([this] { PlayReactionSound(); });
      // A locked hole still takes taps, so that it can answer with its speech.
      control.SetInteractable(true);
      continue;
    }
    bool current = k == currentLevelIndex;
    if (current) currentBtnIndex = b;
    anyCurrent = anyCurrent || current;
    button->SetActive(level.levelName, b + 1, current, level.scene);
    if (current && mouseHoleController)
      mouseHoleController->moveDirectlyToMouseHole(button->transform());
    // Copied for the listener, because k goes on changing after the listener is added.
    int index = k;
    control.onClick.AddListener([this, index, b] { StartLevelLoadProcess(index, b); });
    control.SetInteractable(true);
  }
  RefreshCurrentCounter();
  if (anyCurrent) return;
  // Progress past the list (or a last level that cannot be played) leaves no current hole:
  // the mouse waits at the furthest open one.
  int last = 0;
  // With every hole locked, last stays 0 and the mouse waits at the first one.
  for (int b = 0; b < static_cast<int>(levelButtons.size()); ++b)
    if (levelButtons[b] && !levelButtons[b]->Locked()) last = b;
  currentBtnIndex = last;
  LevelButton* at = levelButtons[currentBtnIndex].get();
  if (!at) return;
  at->SetCurrent();
  if (mouseHoleController) mouseHoleController->moveDirectlyToMouseHole(at->transform());
}

void LevelChooser::RefreshCurrentCounter() {
  if (currentBtnIndex < 0 || currentBtnIndex >= static_cast<int>(levelButtons.size())) return;
  if (LevelButton* current = levelButtons[currentBtnIndex].get())
    current->UpdateMarshmallowCounter();
}

void LevelChooser::PlayReactionSound() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio || !lockedMouseHoleSpeak) return;
  // Cuts off its own earlier playback, so quick taps restart the line instead of layering it. The
  // length that PlaySpeak returns also times the mouse's animation.
  audio->StopSpeak(lockedMouseHoleSpeak.get());
  float seconds = audio->PlaySpeak(lockedMouseHoleSpeak.get(), 1, 1);
  if (mouseHoleController) mouseHoleController->MousePlaySpeakAnim(seconds);
}

// The level is asked for once, at the tap; the press pulse only shows it.
void LevelChooser::StartLevelLoadProcess(int loadIndex, int btnIndex) {
  currentBtnIndex = btnIndex;
  LevelButton* button = levelButtons[btnIndex].get();
  if (!button) return;
  Transform& hole = button->transform();
  Vector3 scale = hole.localScale();
  DOKill(hole);
  Sequence pulse = Tweens::Sequence();
  pulse.Append(DOScale(hole, 1.1f, 0.1f));
  pulse.Append(DOScale(hole, scale.x, 0.1f));
  // Taking the listeners off every hole keeps a second tap from asking for another level while
  // this one loads. UpdateLevels puts them back on the next Show.
  for (const Ref<LevelButton>& b : levelButtons)
    if (b && b->button) b->button->onClick.RemoveAllListeners();
  hole.parent()->SetAsLastSibling();
  AudioManager* audio = AudioManager::Instance();
  if (audio && mouseHoleClickedSpeak) {
    float seconds = audio->PlaySpeak(mouseHoleClickedSpeak.get(), 1, 1);
    if (mouseHoleController) mouseHoleController->MousePlaySpeakAnim(seconds);
  }
  currentLevelIndex = loadIndex;
  button->SetCurrent();
  MainMenuBase* menu = MainMenuBase::Instance();
  // Must be cleared before LoadLevel: the load's end sets it through a hook, and MoveMouseToHole
  // would otherwise take the end of an earlier load for this one.
  if (menu) menu->levelLoadComplete = false;
  if (LevelLoader* loader = LevelLoader::Instance()) loader->fromLevelChooser = true;
  if (menu) menu->LoadLevel(loadIndex, EpisodeForLevelChooser);
  // Only one run of the mouse is followed at a time, so an older one is stopped first.
  StopRoutine(moving_);
  moving_ = StartRoutine(MoveMouseToHole(btnIndex));
}

Routine LevelChooser::MoveMouseToHole(int btnIndex) {
  // Also ends when the menu is gone, so the routine does not wait for a flag that nobody can set.
  co_await wait::Until([] {
    MainMenuBase* menu = MainMenuBase::Instance();
    return !menu || menu->levelLoadComplete;
  });
  LevelButton* button = levelButtons[btnIndex].get();
  if (mouseHoleController && button)
    mouseHoleController->moveToMouseHole(button->transform(), button->ButtonText());
  if (button) button->GoThroughMousehole();
  if (MainMenuBase* menu = MainMenuBase::Instance()) menu->levelLoadComplete = false;
  co_await MouseWait(currentLevelIndex, btnIndex);
}

// Waits for the mouse in two steps: first until it reaches the hole, then until it reports that
// the chooser may go. The mask is switched on between the two and off again after the chooser is
// hidden.
Routine LevelChooser::MouseWait(int loadIndex, int btnIndex) {
  MenuMouseHoleController* mouse = mouseHoleController.get();
  if (!mouse) co_return;
  co_await wait::Until([mouse] { return mouse->targetReached; });
  LevelButton* button = levelButtons[btnIndex].get();
  if (button && button->mouseMask) button->mouseMask->SetActive(true);
  // If another level was chosen while the mouse was running, this run gives up and only resets
  // targetReached for the next one.
  if (loadIndex != currentLevelIndex) {
    Log::Info(fmt::format("load index: {0}, pressed new: {1}", loadIndex, currentLevelIndex));
    mouse->targetReached = false;
    co_return;
  }
  co_await wait::Until([mouse] { return mouse->disableLevelChooser; });
  Hide(true);
  // The mouse's flags are cleared here because the next run waits on the same ones and would
  // otherwise pass straight through.
  mouse->ResetDive();
  mouse->targetReached = false;
  mouse->disableLevelChooser = false;
  if (button && button->mouseMask) button->mouseMask->SetActive(false);
  for (const Ref<LevelButton>& b : levelButtons)
    if (b && b->button) b->button->SetInteractable(true);
}

}  // namespace velbrook::hoistling
