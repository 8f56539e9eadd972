#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace velbrook::engine {

// Which frame pixels of a viewport the masks cover, as rectangles: the pixels inside some mask,
// and the rest of the viewport. A pixel is inside when its centre falls on a mask texel whose
// alpha is above the mask's cutoff. Rows with the same runs are merged into one rectangle.
class MaskCoverage {
 public:
  // Rectangles in frame pixels, origin at the top left, as whole pixels.
  struct Span {
    int x, y, w, h;
  };

  void Compute(const Rect& viewport, const std::vector<MaskShape>& masks);
  // The same in two steps, so that bands of rows can be filled on different threads at once:
  // SetViewport sizes the coverage, ComputeRows fills the frame rows [y0, y1) of it.
  void SetViewport(const Rect& viewport);
  void ComputeRows(const std::vector<MaskShape>& masks, int y0, int y1);
  // The rectangles are made on first use.
  const std::vector<Span>& inside() const;
  const std::vector<Span>& outside() const;
  // Bounds of the inside part; empty when nothing is covered.
  Span insideBounds() const;
  // Whether a frame pixel is covered; false outside the viewport.
  bool Covered(int x, int y) const {
    x -= x0_;
    y -= y0_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return covered_[size_t(y) * size_t(width_) + size_t(x)] != 0;
  }
  // The first pixel after x on row y whose coverage differs from that of x, or `end` if that
  // comes first. Runs left of the viewport stop at its edge.
  int RunEnd(int x, int end, int y) const;

 private:
  void Rasterise(const MaskShape& mask, int y0, int y1);
  void BuildSpans() const;
  using Runs = std::vector<std::pair<int, int>>;
  static void AddRuns(std::vector<Span>& out, std::vector<size_t>& open, Runs& last,
                      const Runs& runs, int y);

  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
  std::vector<uint8_t> covered_;
  mutable bool spansBuilt_ = false;
  mutable std::vector<Span> inside_, outside_;
  mutable Span insideBounds_{0, 0, 0, 0};
};

}  // namespace velbrook::engine
