#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaskCoverage.h"

namespace velbrook::engine {

// Draws a frame snapshot into memory without SDL: textured and coloured triangles with
// nearest-texel sampling, the top-left fill rule (so the two halves of a quad never overlap),
// and the blend equations of SDL's renderer (alpha, additive, multiply). Masked renderers test
// every pixel against the mask coverage. Headless runs draw with it; it is several times faster
// than SDL's software renderer for sprites that are scaled, turned or tinted.
class SoftwareRasteriser {
 public:
  bool Draw(const FrameSnapshot& frame);
  // A copy of the last drawn frame; null before the first.
  std::shared_ptr<Bitmap> ReadFrame() const;

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  struct Edges;
  void Fill(int x0, int y0, int x1, int y1, Color32 c);
  void DrawOnePass(const FrameSnapshot& frame, const DrawPass& pass);
  void DrawOne(const FrameSnapshot& frame, const DrawCommand& cmd, Clip clip);
  // Calls span(y, xs, xe, edgeValuesAtXs, edges, corners) for every row of covered pixels.
  template <class Span>
  void Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, Clip clip,
                Span&& span);

  int width_ = 0;
  int height_ = 0;
  bool drawn_ = false;
  std::vector<uint8_t> pixels_;
  MaskCoverage coverage_;
};

}  // namespace velbrook::engine
