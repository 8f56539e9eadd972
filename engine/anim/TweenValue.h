#pragma once

#include "engine/anim/TweenCore.h"

namespace velbrook::engine::tween_value {

// Reading and writing the value a tween animates. The caller has checked that the target is
// alive.

// The current value of the tween's property.
Vector4 Read(const TweenCore& t);
// Takes the start value, resolves relative and per-axis ends and turns a speed into a duration.
void Capture(TweenCore& t);
// Turns the tween around so that it plays from its end value to the current one, and applies
// the new start value.
void ApplyFrom(TweenCore& t, bool relative);
// Writes the value at a linear fraction of one loop (loop counts the completed loops).
void WriteAt(TweenCore& t, float linear, int loop);

}  // namespace velbrook::engine::tween_value
