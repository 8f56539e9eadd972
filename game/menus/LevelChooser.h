#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class AudioSource;
class RectTransform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class LevelButton;
class LocalizedSoundBase;
class MenuMouseHoleController;
struct Level;

// An episode's level chooser: its levels as mouse holes along a drawn path, built once on the
// placement points and refreshed from the progress every time it drops in.
class LevelChooser : public engine::Behaviour {
 public:
  static constexpr float kHiddenY = 610;
  static constexpr float kShowSeconds = 0.7f;
  static constexpr float kHideSeconds = 0.4f;

  engine::Ref<engine::RectTransform> screenHolder;
  engine::Ref<engine::GameObject> levelButtonPrefab;
  engine::Ref<engine::RectTransform> lineHolder;
  engine::Ref<engine::GameObject> levelLinePrefab;
  engine::Ref<engine::GameObject> gateLinesHolder;
  std::vector<engine::Ref<engine::Transform>> levelButtonPlacementTransforms;
  engine::Ref<MenuMouseHoleController> mouseHoleController;
  std::shared_ptr<LocalizedSoundBase> lockedMouseHoleSpeak;
  std::shared_ptr<LocalizedSoundBase> mouseHoleClickedSpeak;
  engine::Ref<engine::AudioSource> ambienceSource;
  int EpisodeForLevelChooser = 1;

  std::vector<engine::Ref<LevelButton>> levelButtons;
  int currentLevelIndex = 0;
  int currentBtnIndex = 0;
  bool initialized = false;

  void Initialize();
  void Show(bool instant);
  void Hide(bool instant);
  void SetCurrentLevel() { SetCurrentLevelFromSave(); }
  void SetCurrentLevelFromSave();

  void OnCreate() override;
  static void Describe(engine::TypeDescriber<LevelChooser>& d);

 private:
  const std::vector<Level>* EpisodeLevels() const;
  void FillLevels();
  // Lays the drawn segments out again and the layout up to date, for the screen as it is now.
  void SyncLayout();
  void LaySegment(engine::Transform& segment, engine::Transform& from, engine::Transform& to);
  void UpdateLevels();
  void RefreshCurrentCounter();
  void PlayReactionSound();
  void StartLevelLoadProcess(int loadIndex, int btnIndex);
  void UnloadOtherScenes();
  engine::Routine MoveMouseToHole(int btnIndex);
  engine::Routine MouseWait(int loadIndex, int btnIndex);
  engine::RoutineHandle moving_;
  struct Segment {
    engine::Ref<engine::Transform> line, from, to;
  };
  std::vector<Segment> segments_;
};

}  // namespace velbrook::hoistling
