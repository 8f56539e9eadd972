#pragma once

#include "engine/render/DrawList.h"

namespace velbrook::engine {

// Something drawn over every camera's picture in screen pixels (origin at the bottom left),
// such as a user-interface canvas. Overlays draw in increasing order.
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual int overlayOrder() const = 0;
  virtual void EmitOverlay(MeshBuilder& out) = 0;
  // What EmitOverlay does besides adding triangles (layout, timed tints), for a frame that is
  // not drawn: the overlay's state goes on the same either way.
  virtual void UpdateOverlay() = 0;
};

}  // namespace velbrook::engine
