#pragma once

#include <memory>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class Button;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class AssemblyManager;
class SFXSoundList;

// The finish lever: pulled, it ends the workshop and leads to the next level.
class FinishManager : public engine::Behaviour {
 public:
  engine::Ref<AssemblyManager> assemblyManager;
  engine::Ref<engine::Button> finishedButton;
  engine::Ref<engine::Transform> handle;
  std::shared_ptr<SFXSoundList> sfx_Jingle;

  void OnFinishClick();

  static void Describe(engine::TypeDescriber<FinishManager>& d);

 private:
  void LeaveWorkshop();
  bool finished_ = false;
};

}  // namespace velbrook::hoistling
