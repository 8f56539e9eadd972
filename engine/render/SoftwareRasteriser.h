#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/BandWorkers.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaskCoverage.h"

namespace velbrook::engine {

// Draws a frame snapshot into memory without SDL: textured and coloured triangles with
// nearest-texel sampling, the top-left fill rule (so the two halves of a quad never overlap),
// and the blend equations of SDL's renderer (alpha, additive, multiply). Masked renderers draw
// only the runs of each row that their mask interaction lets through. Headless runs draw with
// it; it is several times faster than SDL's software renderer for sprites that are scaled,
// turned or tinted.
//
// The frame is cut into bands of rows that are drawn on several threads. A band is drawn by
// one thread from start to end, and every pixel is worked out the same way whichever band it
// falls in, so the picture does not depend on the number of threads or on their timing.
class SoftwareRasteriser {
 public:
  bool Draw(const FrameSnapshot& frame);
  // A copy of the last drawn frame; null before the first.
  std::shared_ptr<Bitmap> ReadFrame() const;
  // Threads that draw, the caller's included; 0 (the default) is one per core.
  void SetThreadCount(int count) { workers_.SetThreadCount(count); }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  struct Edges;
  void SizeCoverage(const FrameSnapshot& frame);
  void FindCommandRows(const FrameSnapshot& frame);
  // Sorts the triangles of each large command into the bands their rows reach.
  void BinTriangles(const FrameSnapshot& frame);
  void DrawBand(const FrameSnapshot& frame, int y0, int y1);
  // Whether the pass's viewport takes in every pixel of the frame.
  bool Covers(const DrawPass& pass) const;
  void Fill(int x0, int y0, int x1, int y1, Color32 c);
  void DrawOnePass(const FrameSnapshot& frame, size_t passIndex, int y0, int y1);
  void DrawOne(const FrameSnapshot& frame, size_t command, Clip clip, const MaskCoverage& cover,
               int band);
  // False when the triangle covers no pixel of the clip.
  static bool SetUp(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, Clip clip,
                    Edges& edges);
  // Calls span(y, xs, xe, edgeValuesAtXs) for every row of covered pixels.
  template <class Span>
  static void Rows(const Edges& edges, Span&& span);

  int width_ = 0;
  int height_ = 0;
  bool drawn_ = false;
  std::vector<uint8_t> pixels_;
  // Per pass; only passes with masked commands are filled.
  std::vector<MaskCoverage> coverage_;
  // Rows [first, last) that each command's vertices reach, so bands skip the others at once.
  std::vector<std::pair<int, int>> commandRows_;
  // Whether all of a command's vertices have the first one's colour; found once, not per band.
  std::vector<uint8_t> commandUniform_;
  // For a command of many triangles, the first index of each triangle whose rows reach a band,
  // band by band in drawing order: a band then sets up only its own triangles, not all of them.
  struct BandBins {
    std::vector<uint32_t> start;  // per band, into `triangles`; one more at the end
    std::vector<uint32_t> triangles;
  };
  std::vector<int> commandBins_;  // per command: index into bins_, or -1 for no bins
  std::vector<BandBins> bins_;
  BandWorkers workers_;
};

}  // namespace velbrook::engine
