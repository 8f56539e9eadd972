#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::engine {
class PlayableDirector;
}

namespace velbrook::hoistling {

class HintManager;
class TimelineSceneManager;

enum class StopType { ALL = 0, SPECIFIC = 1 };
VELBROOK_ENUM(StopType, ALL, SPECIFIC)

// Placed beside a director: when that cutscene plays, the other cutscenes stop, either all of
// its scene manager's or the listed ones, and the scene's idle hints end.
class StopOtherTimelines : public engine::Behaviour {
 public:
  StopType stopType = StopType::ALL;
  std::vector<engine::Ref<engine::PlayableDirector>> directorsToStop;
  engine::Ref<TimelineSceneManager> timelineSceneManager;
  engine::Ref<HintManager> hintManager;

  void OnStart() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<StopOtherTimelines>& d);

 private:
  void OnPlayed();
  TimelineSceneManager* FindSceneManager() const;

  engine::Ref<engine::PlayableDirector> director_;
  int playedToken_ = 0;
};

}  // namespace velbrook::hoistling
