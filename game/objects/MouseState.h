#pragma once

#include "engine/core/reflection/Enum.h"

namespace velbrook::hoistling {

// What the mouse is doing; it chooses the mouse's animations, sounds and weights.
enum class MouseState {
  Standing = 0,
  InAir = 1,
  OnHook = 2,
  Moving = 3,
  Animating = 4,
  Landing = 5,
  WallHitting = 6,
  Drowning = 7
};
VELBROOK_ENUM(MouseState, Standing, InAir, OnHook, Moving, Animating, Landing, WallHitting,
              Drowning)

// The state whose animation the mouse started last; the members mirror MouseState.
enum class animationTypes {
  Standing = 0,
  InAir = 1,
  OnHook = 2,
  Moving = 3,
  Animating = 4,
  Landing = 5,
  WallHitting = 6,
  Drowning = 7
};
VELBROOK_ENUM(animationTypes, Standing, InAir, OnHook, Moving, Animating, Landing, WallHitting,
              Drowning)

}  // namespace velbrook::hoistling
