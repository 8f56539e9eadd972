#pragma once

namespace velbrook::hoistling {

// What holds the mouse rig's pose every frame (the upright follower of the characters). The
// jump into the mousehole turns the rig, so the follower rests for it.
class IRigFollower {
 public:
  virtual ~IRigFollower() = default;
  virtual void SetFollowing(bool following) = 0;
};

}  // namespace velbrook::hoistling
