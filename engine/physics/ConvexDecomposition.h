#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velbrook::engine::physics {

// Cuts a simple polygon (any winding, convex or not) into convex pieces of at most
// `maxVertices` corners, counter-clockwise. Returns false, with `error` set, for outlines with
// fewer than three distinct corners, no area, or crossing edges.
bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices,
                     std::vector<std::vector<Vector2>>& pieces, std::string& error);

}  // namespace velbrook::engine::physics
