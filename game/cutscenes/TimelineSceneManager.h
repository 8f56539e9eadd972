#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class PlayableDirector;
class Scene;
class TrackAsset;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class SkipButton;

// One per scene with cutscenes: binds the character groups of every cutscene to the characters
// of its own scene, shows the skip button while a cutscene plays and runs all of its cutscenes
// fast while the skip button (or the key F) is held; a tap on the button skips them to the end.
//
// Character groups are root group tracks named "Mouse", "MouseAnim", "Crane", "CraneAnim",
// "Vuraduzid" and "VuraduzidAnim": each of their child tracks is bound to that character of the
// scene (registered with the level loader), else to the first object with the tag of the group's
// name. "MainCamera" groups are bound to the main camera, their camera tracks to its brain.
class TimelineSceneManager : public engine::Behaviour {
 public:
  static constexpr double kSkipSpeed = 10;

  std::vector<engine::Ref<engine::PlayableDirector>> playableDirectors;
  std::vector<engine::Ref<engine::PlayableDirector>> noSkipTimeline;
  bool playingTimeline = false;
  static inline std::vector<engine::Ref<TimelineSceneManager>> timelineSceneManagers;

  // The active directors among its own object and children, then playableDirectors; built on
  // first use and not refreshed.
  const std::vector<engine::Ref<engine::PlayableDirector>>& PlayableDirectors();

  void SpeedUpTimelines();
  void SlowDownTimelines();
  // Runs the playing cutscenes fast until they have all ended.
  void SkipToEnd();
  void PauseAllTimelines();
  void StopAllTimelines();
  void StopAllOtherTimelines(engine::PlayableDirector* director);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<TimelineSceneManager>& d);

  // The skip button of the menu's user interface, hidden or not; null when there is none.
  static SkipButton* FindSkipButton();
  // The key F or the skip button is held down.
  static bool SkipHeld();

 private:
  struct Subscription {
    engine::Ref<engine::PlayableDirector> director;
    int playedToken;
    int stoppedToken;
  };

  void InitDirector(engine::PlayableDirector& director);
  void BindMainCamera(engine::PlayableDirector& director, const engine::TrackAsset& group);
  engine::Object* CharacterBinding(const std::string& groupName) const;
  void OnDirectorPlayed(engine::PlayableDirector* director);
  void OnDirectorStopped(engine::PlayableDirector* director);
  void SetSpeedOfPlaying(bool skipping);
  bool IsNoSkip(const engine::PlayableDirector* director) const;
  bool PlaysSkippable();
  bool OtherManagerPlaying() const;

  std::vector<engine::Ref<engine::PlayableDirector>> _playableDirectors;
  bool directorsBuilt_ = false;
  bool skipToEnd_ = false;
  std::vector<Subscription> subscriptions_;
  // The direction pad's right button runs the cutscenes fast while held.
  int padFastToken_ = 0;
  int padSlowToken_ = 0;
};

}  // namespace velbrook::hoistling
