#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Behaviour.h"
#include "engine/core/object/Ref.h"
#include "engine/render/LineRenderer.h"

namespace velbrook::hoistling {

// Drives its object along the points of a line (a track), leg by leg, easing its z angle round
// to each leg's direction.
class FollowPath : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> LineToFollow;
  bool doFollow = false;
  float Movespeed = 10;
  engine::Vector3 NextPositionToFollow{0, 0, 0};
  bool doUpdateStartPosition = true;
  float nextRotation = 0;
  float lastRotation = 0;
  float Timer = 0;
  engine::Vector3 startPosition{0, 0, 0};
  std::vector<engine::Vector3> WayPoints;
  int CurrentPositionID = 0;
  std::vector<float> rotationArray;
  std::vector<float> distanceArray;

  void SetTrackToMoveOn(engine::LineRenderer* followLine);
  void startFollowingTrack(float speed);
  void changeSpeed(float speed);

  void OnStart() override;
  void OnUpdate() override;
  static void Describe(engine::TypeDescriber<FollowPath>& d);

 private:
  void ReadTrack();
  void Follow();
  void NextLeg();
  void StopFollowing();
};

}  // namespace velbrook::hoistling
