/*
 * Runs the cutscenes of one scene: binds their tracks to the scene's characters and camera, and
 * handles fast-forward and skipping. OnStart gathers the directors, binds them and then listens to
 * their played and stopped events. Those events keep playingTimeline, which gates the speed calls
 * made by the button, the F key and the pad. Managers share a static list and one skip button, so
 * the button is hidden and the skip ended only when no manager has a skippable cutscene still
 * playing.
 */
#include "game/cutscenes/TimelineSceneManager.h"

#include <algorithm>
#include <array>

#include "engine/camera/CameraBrain.h"
#include "engine/core/loop/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/sequencer/CameraTrack.h"
#include "engine/sequencer/PlayableDirector.h"
#include "engine/sequencer/TimelineAsset.h"
#include "game/core/StaticState.h"
#include "game/cutscenes/OverrideSkipSpeed.h"
#include "game/cutscenes/SkipButton.h"
#include "game/input/SwitchControls.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/MainMenuBase.h"
#include "game/objects/CharacterInfo.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

// Ties a track group's name to a character, and says whether its tracks drive the character's
// animation object or its main object.
struct CharacterGroup {
  const char* name;
  Character character;
  bool animation;
};

constexpr std::array<CharacterGroup, 6> kCharacterGroups{{
    {"Mouse", Character::MOUSE, false},
    {"MouseAnim", Character::MOUSE, true},
    {"Crane", Character::CRANE, false},
    {"CraneAnim", Character::CRANE, true},
    {"Vuraduzid", Character::VEVORODIV, false},
    {"VuraduzidAnim", Character::VEVORODIV, true},
}};

const CharacterGroup* FindCharacterGroup(const std::string& name) {
  for (const CharacterGroup& group : kCharacterGroups) {
    if (name == group.name) return &group;
  }
  return nullptr;
}

CharacterInfo* SceneCharacter(const SceneCharacters& characters, Character kind,
                              const Scene& scene) {
  switch (kind) {
    case Character::MOUSE:
      return characters.GetSceneMouse(scene);
    case Character::CRANE:
      return characters.GetSceneCrane(scene);
    case Character::VEVORODIV:
      return characters.GetSceneVevorodiv(scene);
  }
  // Reached only by a value outside the cases above.
  return nullptr;
}

bool Contains(const std::vector<Ref<PlayableDirector>>& list, const PlayableDirector* director) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Ref<PlayableDirector>& d) { return d && d.get() == director; });
}

// Registered during static initialization to empty the shared list on a static reset; the call
// matters, the constant is not read.
[[maybe_unused]] const bool kManagersReset =
    StaticState::Register([] { TimelineSceneManager::timelineSceneManagers.clear(); });

}  // namespace

void TimelineSceneManager::Describe(TypeDescriber<TimelineSceneManager>& d) {
  d.Base<Behaviour>()
      .Field("playableDirectors", &TimelineSceneManager::playableDirectors)
      .Field("noSkipTimeline", &TimelineSceneManager::noSkipTimeline)
      .Method("SpeedUpTimelines", &TimelineSceneManager::SpeedUpTimelines)
      .Method("SlowDownTimelines", &TimelineSceneManager::SlowDownTimelines)
      .Method("PauseAllTimelines", &TimelineSceneManager::PauseAllTimelines)
      .Method("StopAllTimelines", &TimelineSceneManager::StopAllTimelines)
      .Method("StopAllOtherTimelines", &TimelineSceneManager::StopAllOtherTimelines);
}

// Builds the list on the first call and returns the same one afterwards, so directors added later
// are not picked up. Callers that play, pause or stop directors copy it first, since listeners may
// run meanwhile.
const std::vector<Ref<PlayableDirector>>& TimelineSceneManager::PlayableDirectors() {
  if (directorsBuilt_) return _playableDirectors;
  directorsBuilt_ = true;
  for (PlayableDirector* director : gameObject().GetComponentsInChildren<PlayableDirector>())
    _playableDirectors.emplace_back(director);
  for (const Ref<PlayableDirector>& director : playableDirectors) {
    // Listed directors follow the children, without nulls or repeats: children A and B with a list
    // of B and C give A, B, C. A repeat would be subscribed twice.
    if (director && !Contains(_playableDirectors, director.get()))
      _playableDirectors.push_back(director);
  }
  return _playableDirectors;
}

// Null when there is no menu, or when its button is not a SkipButton; callers check for both at
// once.
SkipButton* TimelineSceneManager::FindSkipButton() {
  MainMenuBase* menu = MainMenuBase::Instance();
  return menu ? dynamic_cast<SkipButton*>(menu->skipButton.get()) : nullptr;
}

bool TimelineSceneManager::SkipHeld() {
  SkipButton* button = FindSkipButton();
  return Input::GetKey(KeyCode::F) || (button && button->held());
}

void TimelineSceneManager::OnStart() {
  // Drops managers that no longer exist before this one joins the list.
  std::erase_if(timelineSceneManagers, [](const Ref<TimelineSceneManager>& m) { return !m; });
  timelineSceneManagers.emplace_back(this);
  // A copy: a director that plays at once may change the lists through its listeners.
  std::vector<Ref<PlayableDirector>> directors = PlayableDirectors();
  for (const Ref<PlayableDirector>& ref : directors) {
    PlayableDirector* director = ref.get();
    if (!director) continue;
    // Bound before listening, so the tracks have their targets when the handlers below start to
    // run.
    InitDirector(*director);
    Subscription s{ref, 0, 0};
    s.playedToken =
        director->played.AddListener([this](PlayableDirector* d) { OnDirectorPlayed(d); });
    s.stoppedToken =
        director->stopped.AddListener([this](PlayableDirector* d) { OnDirectorStopped(d); });
    subscriptions_.push_back(s);
  }
  // The button serves a single manager, so the last one to start takes it over.
  if (SkipButton* button = FindSkipButton()) button->Setup(this);
  if (SwitchControls* pad = SwitchControls::Instance()) {
    padFastToken_ = pad->RIGHT_pressed.AddListener([this] { SpeedUpTimelines(); });
    padSlowToken_ = pad->RIGHT_released.AddListener([this] { SlowDownTimelines(); });
  }
  // Cutscenes that started before this first frame count as played.
  for (const Ref<PlayableDirector>& director : directors) {
    if (director && director->state() == DirectorState::Playing) OnDirectorPlayed(director.get());
  }
}

// Looks only at groups on the timeline's top level and binds their direct child tracks. Root
// tracks outside a group, and groups nested deeper, keep the bindings they had.
void TimelineSceneManager::InitDirector(PlayableDirector& director) {
  const auto& timeline = director.playableAsset();
  if (!timeline) return;
  for (const auto& root : timeline->rootTracks()) {
    if (!root->isGroup()) continue;
    if (root->name() == "MainCamera") {
      BindMainCamera(director, *root);
      continue;
    }
    const CharacterGroup* group = FindCharacterGroup(root->name());
    Object* target = group ? CharacterBinding(group->name) : nullptr;
    // An unknown group name or a character that cannot be found leaves the existing bindings alone
    // rather than overwriting them with null.
    if (!target) continue;
    for (const auto& child : root->children()) {
      if (!child->isGroup()) director.SetGenericBinding(child.get(), target);
    }
  }
}

void TimelineSceneManager::BindMainCamera(PlayableDirector& director, const TrackAsset& group) {
  GameObject* camera = GameObject::FindWithTag("MainCamera");
  if (!camera) return;
  for (const auto& child : group.children()) {
    if (child->isGroup()) continue;
    Object* target = camera;
    // A camera track is driven through the CameraBrain component, the other tracks through the
    // camera object itself.
    if (dynamic_cast<CameraTrack*>(child.get())) target = camera->GetComponent<CameraBrain>();
    director.SetGenericBinding(child.get(), target);
  }
}

// Expects a name from kCharacterGroups, as the lookup result is used unchecked. The level loader's
// character for this scene comes first; "CraneAnim", for instance, gives the crane's
// animationObject and "Crane" its game object.
Object* TimelineSceneManager::CharacterBinding(const std::string& groupName) const {
  const CharacterGroup* group = FindCharacterGroup(groupName);
  LevelLoader* loader = LevelLoader::Instance();
  Scene* scene = gameObject().scene();
  CharacterInfo* info =
      loader && scene ? SceneCharacter(loader->sceneCharacters, group->character, *scene) : nullptr;
  // Without a loader, a scene or a registered character, an object tagged with the group's name
  // stands in.
  if (!info) return GameObject::FindWithTag(groupName);
  if (group->animation) return info->animationObject.get();
  return &info->gameObject();
}

void TimelineSceneManager::OnUpdate() {
  // A press of F made while nothing plays is ignored here, but if the key is still down when a
  // skippable cutscene starts, OnDirectorPlayed picks it up.
  if (!playingTimeline) return;
  if (Input::GetKeyDown(KeyCode::F)) SpeedUpTimelines();
  if (Input::GetKeyUp(KeyCode::F)) SlowDownTimelines();
}

// Removes each listener added in OnStart, because they capture this and would otherwise be called
// on a destroyed manager.
void TimelineSceneManager::OnDestroy() {
  for (const Subscription& s : subscriptions_) {
    if (PlayableDirector* director = s.director.get()) {
      director->played.RemoveListener(s.playedToken);
      director->stopped.RemoveListener(s.stoppedToken);
    }
  }
  subscriptions_.clear();
  if (SwitchControls* pad = SwitchControls::Exists() ? SwitchControls::Instance() : nullptr) {
    pad->RIGHT_pressed.RemoveListener(padFastToken_);
    pad->RIGHT_released.RemoveListener(padSlowToken_);
  }
  std::erase_if(timelineSceneManagers,
                [this](const Ref<TimelineSceneManager>& m) { return !m || m.get() == this; });
  // The shared button stays up while another manager still has a skippable cutscene running.
  if (OtherManagerPlaying()) return;
  if (SkipButton* button = FindSkipButton()) button->HideButton();
}

void TimelineSceneManager::SpeedUpTimelines() {
  if (!playingTimeline) return;
  SetSpeedOfPlaying(true);
  if (SkipButton* button = FindSkipButton()) button->StartSound();
}

// Does not jump in time: the cutscenes run at skip speed, and the flag carries that speed into
// those that follow until SlowDownTimelines clears it.
void TimelineSceneManager::SkipToEnd() {
  if (!playingTimeline) return;
  skipToEnd_ = true;
  SetSpeedOfPlaying(true);
}

void TimelineSceneManager::SlowDownTimelines() {
  if (!playingTimeline) return;
  // Cleared along with the speed, or the next cutscene would start fast again.
  skipToEnd_ = false;
  SetSpeedOfPlaying(false);
  if (SkipButton* button = FindSkipButton()) button->StopSound();
}

// Touches only directors that are playing now; one that starts during a skip gets its speed
// through OnDirectorPlayed.
void TimelineSceneManager::SetSpeedOfPlaying(bool skipping) {
  for (const Ref<PlayableDirector>& ref : PlayableDirectors()) {
    PlayableDirector* director = ref.get();
    if (!director || director->state() != DirectorState::Playing) continue;
    double speed = 1;
    if (skipping) {
      OverrideSkipSpeed* over = director->GetComponent<OverrideSkipSpeed>();
      // An override of 4 runs that cutscene at 4; a missing component or a value of 0 or less
      // falls back to kSkipSpeed.
      speed = over && over->overrideSkipSpeed > 0 ? over->overrideSkipSpeed : kSkipSpeed;
    }
    director->SetSpeed(speed);
  }
}

void TimelineSceneManager::PauseAllTimelines() {
  // A copy, because pausing may run listeners that reach this list.
  std::vector<Ref<PlayableDirector>> directors = PlayableDirectors();
  for (const Ref<PlayableDirector>& director : directors) {
    if (director) director->Pause();
  }
}

void TimelineSceneManager::StopAllTimelines() {
  StopAllOtherTimelines(nullptr);
}

// Stops each director but keep; null matches none of them, which is how StopAllTimelines stops
// them all.
void TimelineSceneManager::StopAllOtherTimelines(PlayableDirector* keep) {
  std::vector<Ref<PlayableDirector>> directors = PlayableDirectors();
  for (const Ref<PlayableDirector>& director : directors) {
    if (director && director.get() != keep) director->Stop();
  }
}

bool TimelineSceneManager::IsNoSkip(const PlayableDirector* director) const {
  return Contains(noSkipTimeline, director);
}

// Asks the directors for their state instead of trusting playingTimeline, which can stay up after
// this manager's own cutscenes have ended.
bool TimelineSceneManager::PlaysSkippable() {
  for (const Ref<PlayableDirector>& director : PlayableDirectors()) {
    if (director && !IsNoSkip(director.get()) && director->state() == DirectorState::Playing)
      return true;
  }
  return false;
}

// A manager whose own cutscenes ended while another one's still played keeps its flag up; it
// counts as playing only while one of its skippable cutscenes still plays, so the last one to
// end takes the skip button down.
bool TimelineSceneManager::OtherManagerPlaying() const {
  return std::any_of(timelineSceneManagers.begin(), timelineSceneManagers.end(),
                     [this](const Ref<TimelineSceneManager>& m) {
                       return m && m.get() != this && m->playingTimeline && m->PlaysSkippable();
                     });
}

void TimelineSceneManager::OnDirectorPlayed(PlayableDirector* director) {
  // Raised before the no-skip check, so it covers those cutscenes too, and before
  // SpeedUpTimelines, which returns at once while it is down.
  playingTimeline = true;
  if (IsNoSkip(director)) return;
  if (SkipButton* button = FindSkipButton()) button->ShowButton();
  // A skip that is held, or tapped to the end, goes on into the cutscene that follows.
  if (skipToEnd_ || SkipHeld()) SpeedUpTimelines();
}

void TimelineSceneManager::OnDirectorStopped(PlayableDirector*) {
  // Relies on the director having left the Playing state by the time its stopped event arrives.
  // Cutscenes marked as no-skip do not hold the skip open.
  if (PlaysSkippable() || OtherManagerPlaying()) return;
  // The managers that were waiting for this one end their skip with it.
  std::vector<Ref<TimelineSceneManager>> managers = timelineSceneManagers;
  for (const Ref<TimelineSceneManager>& manager : managers) {
    TimelineSceneManager* m = manager.get();
    if (!m || !m->playingTimeline) continue;
    // Must come before the flag is lowered, since SlowDownTimelines does nothing without it and
    // the skip and its sound would carry on.
    m->SlowDownTimelines();
    m->playingTimeline = false;
  }
  if (SkipButton* button = FindSkipButton()) button->HideButton();
}

}  // namespace velbrook::hoistling
