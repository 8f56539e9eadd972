#pragma once

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Text;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

// Shows the scene of the current level, updated after every level load.
class SceneNameText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> sceneText;

  void OnStart() override;
  void OnFixedStep() override;
  void OnDestroy() override;
  static void Describe(engine::TypeDescriber<SceneNameText>& d);

 private:
  void Show();
  bool _levelLoaderAssigned = false;
  int token_ = 0;
};

}  // namespace velbrook::hoistling
