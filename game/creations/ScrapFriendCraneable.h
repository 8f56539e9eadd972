#pragma once

#include "engine/core/loop/Routine.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"

namespace velbrook::engine {
class SpriteRenderer;
class Transform;
}  // namespace velbrook::engine

namespace velbrook::hoistling {

class CraneRopeTool;
class ScrapFriendLoader;

// The robot friend as a crane load: a movable thing whose body the robot hangs from. Scene
// events and cutscene signals hand it to the crane and take it off again.
class ScrapFriendCraneable : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> scrapFriendParent;
  bool attachOnStart = false;
  engine::Ref<engine::SpriteRenderer> hookEyeSprite;
  engine::Ref<ScrapFriendLoader> NewScrapFriend;

  void OnStart() override;

  void AttachToCrane();
  void DropFromCrane();
  void MakeInvisible();
  void MakeVisible();

  static void Describe(engine::TypeDescriber<ScrapFriendCraneable>& d);

 private:
  engine::Routine AttachOnStart();
  engine::Routine AttachRoutine();
  void AttachToPickup();
  void Grab(CraneRopeTool& tool);
  void SetHookAnchor();
  void SetRobotVisible(bool visible);

  engine::RoutineHandle attach_;
};

}  // namespace velbrook::hoistling
