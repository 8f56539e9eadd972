#pragma once

#include <cstdint>

#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

// Whether the player may steer the crane and the characters now. Values above
// LockedLimitedPhysics can come from data; the implementing kinds ignore them.
enum class ControlState : int32_t {
  Normal = 0,
  Locked = 1,
  Cutscene = 2,
  OnlyPhysics = 3,
  LockedLimitedPhysics = 4,
};
VELBROOK_ENUM(ControlState, Normal, Locked, Cutscene, OnlyPhysics, LockedLimitedPhysics)

}  // namespace velbrook::hoistling
