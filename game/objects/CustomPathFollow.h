#pragma once

#include "engine/camera/BezierPath.h"
#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"

namespace velbrook::hoistling {

// Sits on a path at `distance` (world units, or a fraction of the length when
// `useNormalizedDistance`), turned along it; a cutscene drives the distance. The second character
// rides along when attached.
class CustomPathFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::BezierPath> pathCreator;
  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
  bool DoNotReturnVuraduzid = false;
  bool useNormalizedDistance = false;
  float distance = 0;
  engine::Vector3 ForcedRotation{0, 90, 0};
  // Where a detached character is put back; a place in the level, so the scene gives it.
  engine::Vector3 vuraduzidZeroPosition{0, 0, 0};
  float dst = 0;
  engine::Ref<engine::Transform> attachedTrans;
  bool rotateVuraduzid = false;

  void SetPath(engine::BezierPath* newPath);
  void Attach(engine::Transform* attachTrans);
  void AttachForcePos(engine::Transform* attachTrans);
  void Detach();
  void VuraduzidToZero();

  void OnLateUpdate() override;
  static void Describe(engine::TypeDescriber<CustomPathFollow>& d);

 private:
  void FollowPathAtDistance();
  void TurnVuraduzidRound();
};

}  // namespace velbrook::hoistling
