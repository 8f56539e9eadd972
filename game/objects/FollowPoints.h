#pragma once

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

class FollowPoint;

enum class MoveDirection { LEFT = 0, RIGHT = 1 };
VELBROOK_ENUM(MoveDirection, LEFT, RIGHT)

// Walks a character along the chain of its child points, in `moveDirection`, from the point
// nearest behind it to the last one.
class FollowPoints : public engine::Behaviour {
 public:
  MoveDirection moveDirection = MoveDirection::RIGHT;
  float moveSpeed = 1;
  bool doJumpMove = false;
  bool rotateToDirection = false;
  engine::Event<> StartMoving;
  engine::Event<> DoneMoving;
  std::vector<engine::Ref<FollowPoint>> followPoints;

  void Move(engine::Transform* moveTarget);

  void OnStart() override;
  static void Describe(engine::TypeDescriber<FollowPoints>& d);

 private:
  // Index of the point the walk starts at.
  size_t StartIndex(const engine::Transform& target) const;
};

}  // namespace velbrook::hoistling
