/*
 * Moves its object leg by leg along a copy of a line's points. ReadTrack stores the points and leg
 * angles; after that OnUpdate advances Timer, the distance covered on the current leg, and Follow
 * places the object from it. Reaching a point starts the next leg, and the last one ends the run
 * and prepares for another. Later edits to the line are not seen until SetTrackToMoveOn reads it
 * again.
 */
#include "game/objects/FollowPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/object/Transform.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/LineRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Compared with a squared distance, so it stands for 1e-5 units.
constexpr float kArrived = 1e-10f;
}

void FollowPath::Describe(TypeDescriber<FollowPath>& d) {
  d.Base<Behaviour>()
      .Field("LineToFollow", &FollowPath::LineToFollow)
      .Field("doFollow", &FollowPath::doFollow)
      .Field("Movespeed", &FollowPath::Movespeed)
      .Field("doUpdateStartPosition", &FollowPath::doUpdateStartPosition)
      .Method("SetTrackToMoveOn", &FollowPath::SetTrackToMoveOn)
      .Method("startFollowingTrack", &FollowPath::startFollowingTrack)
      .Method("changeSpeed", &FollowPath::changeSpeed);
}

void FollowPath::OnStart() {
  ReadTrack();
}

void FollowPath::SetTrackToMoveOn(LineRenderer* followLine) {
  LineToFollow = followLine;
  ReadTrack();
}

void FollowPath::startFollowingTrack(float speed) {
  Movespeed = speed;
  doFollow = true;
  Log::Info("START FOLLOWING TRACK");
}

void FollowPath::changeSpeed(float speed) {
  Movespeed = speed;
}

void FollowPath::ReadTrack() {
  WayPoints.clear();
  if (LineToFollow)
    for (int i = 0; i < LineToFollow->positionCount(); ++i)
      WayPoints.push_back(LineToFollow->GetPosition(i));
  // The last point starts no leg, so its entries stay 0.
  rotationArray.assign(WayPoints.size(), 0);
  distanceArray.assign(WayPoints.size(), 0);
  for (size_t k = 0; k + 1 < WayPoints.size(); ++k) {
    Vector3 delta = WayPoints[k + 1] - WayPoints[k];
    // A leg of {1, 1} gives -45 degrees.
    rotationArray[k] = -std::atan2(delta.y, delta.x) * math::kRad2Deg;
    distanceArray[k] = glm::length(delta);
  }
}

void FollowPath::OnUpdate() {
  // Counts units, not seconds: speed 10 over a 0.02 second frame adds 0.2.
  Timer += Time::deltaTime() * Movespeed;
  if (doFollow && !WayPoints.empty()) Follow();
}

void FollowPath::Follow() {
  if (doUpdateStartPosition) {
    doUpdateStartPosition = false;
    NextPositionToFollow = WayPoints[0];
    // Both angles start equal, so there is no turn on the way to the first point.
    lastRotation = nextRotation = rotationArray[0];
  }
  Transform& t = transform();
  Vector3 toNext = NextPositionToFollow - t.position();
  if (glm::dot(toNext, toNext) >= kArrived) {
    Vector3 leg = NextPositionToFollow - startPosition;
    float legLength = glm::length(leg);
    // On a leg of length 4, a Timer of 1 gives a quarter of the way. Past the end the point itself
    // is used, so the arrival test above passes on the next frame.
    t.SetPosition(legLength <= Timer ? NextPositionToFollow
                                     : startPosition + leg * (Timer / legLength));
    // The turn is complete after 2 units of travel, whatever the leg's length.
    float turn = std::clamp(Timer * 0.5f, 0.0f, 1.0f);
    Vector3 euler = t.eulerAngles();
    t.SetEulerAngles(
        {euler.x, euler.y, lastRotation + turn * math::DeltaAngle(lastRotation, nextRotation)});
    return;
  }
  if (CurrentPositionID + 1 < static_cast<int>(WayPoints.size())) {
    NextLeg();
    return;
  }
  StopFollowing();
}

void FollowPath::NextLeg() {
  startPosition = transform().position();
  CurrentPositionID += 1;
  Timer = 0;
  // Has to come before nextRotation is overwritten, so the new turn starts from the old target
  // angle.
  lastRotation = nextRotation;
  NextPositionToFollow = WayPoints[CurrentPositionID];
  nextRotation = rotationArray[CurrentPositionID];
}

void FollowPath::StopFollowing() {
  Log::Info("STOP FOLLOWING TRACK");
  doFollow = false;
  CurrentPositionID = 0;
  Timer = 0;
  // Makes the next run head for the first point again.
  doUpdateStartPosition = true;
}

}  // namespace velbrook::hoistling
