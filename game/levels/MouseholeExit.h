#pragma once

#include <string>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class PlayableDirector;
}

namespace velbrook::hoistling {

// Points the exit run of a closing cutscene at the level's mousehole: the animation tracks of
// its "OverridePosition" group move the mouse from where it stands to the object tagged
// "MouseholeExit".
class MouseholeExit : public engine::Behaviour {
 public:
  static constexpr const char* kGroupName = "OverridePosition";

  engine::Ref<engine::PlayableDirector> playableDirector;
  std::string overridePositionBindTag = "Mouse";

  void MoveToMousehole();

  void OnEnable() override;
  static void Describe(engine::TypeDescriber<MouseholeExit>& d);

 private:
  engine::GameObject* SceneMouse() const;
};

}  // namespace velbrook::hoistling
