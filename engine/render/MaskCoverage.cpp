/*
 * Marks covered pixels in a grid of one byte each and turns the grid into rectangles on demand.
 * SetViewport comes first, then ComputeRows over the rows, and only then the rectangle getters,
 * because the first of these builds the rectangles and later calls reuse them until the next
 * SetViewport. Those getters are const but fill shared caches through BuildSpans, so the first
 * call must not run on two threads at once.
 */
#include "engine/render/MaskCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velbrook::engine {
namespace {

// The x range [lo, hi) of pixel indices where a + b * (x + 0.5) lies in [0, 1), widened by a
// pixel so that rounding never loses an edge; the exact test is done per pixel afterwards.
void Narrow(float a, float b, int& lo, int& hi) {
  if (std::abs(b) < 1e-12f) {
    if (a < 0 || a >= 1) hi = lo;
    return;
  }
  // With a = 0 and b = 0.1 the bounds are -0.5 and 9.5, which allows -2 up to 12 around the exact
  // pixels 0 to 9. A negative slope gives them in reverse, hence the swap.
  float t0 = (0 - a) / b - 0.5f, t1 = (1 - a) / b - 0.5f;
  if (t0 > t1) std::swap(t0, t1);
  lo = std::max(lo, int(std::floor(t0)) - 1);
  hi = std::min(hi, int(std::ceil(t1)) + 2);
}

}  // namespace

void MaskCoverage::Compute(const Rect& viewport, const std::vector<MaskShape>& masks) {
  SetViewport(viewport);
  ComputeRows(masks, y0_, y0_ + height_);
}

void MaskCoverage::SetViewport(const Rect& viewport) {
  x0_ = int(std::lround(viewport.x));
  y0_ = int(std::lround(viewport.y));
  width_ = std::max(0, int(std::lround(viewport.width)));
  height_ = std::max(0, int(std::lround(viewport.height)));
  // Old bytes can survive the resize; ComputeRows zeroes the rows it is given, so its calls
  // together have to span the viewport.
  covered_.resize(size_t(width_) * height_);
  spansBuilt_ = false;
}

void MaskCoverage::ComputeRows(const std::vector<MaskShape>& masks, int y0, int y1) {
  y0 = std::max(y0, y0_);
  y1 = std::min(y1, y0_ + height_);
  if (y0 >= y1) return;
  auto rows = covered_.begin() + std::ptrdiff_t(y0 - y0_) * width_;
  std::fill(rows, rows + std::ptrdiff_t(y1 - y0) * width_, uint8_t(0));
  // Masks only set bytes to 1, so they add up and their order does not matter.
  for (const MaskShape& m : masks) Rasterise(m, y0, y1);
}

int MaskCoverage::RunEnd(int x, int end, int y) const {
  int row = y - y0_, column = x - x0_;
  // Rows and columns outside the viewport are uncovered all along.
  if (row < 0 || row >= height_ || column >= width_) return end;
  if (column < 0) return std::min(end, x0_);
  const uint8_t* p = covered_.data() + size_t(row) * size_t(width_);
  int last = std::min(end - x0_, width_);
  uint8_t value = p[column];
  int i = column + 1;
  // Coverage bytes are 0 or 1: eight at a time while they all match.
  const uint64_t same = value ? 0x0101010101010101u : 0;
  for (uint64_t eight; i + 8 <= last; i += 8) {
    std::memcpy(&eight, p + i, 8);
    if (eight != same) break;
  }
  while (i < last && p[i] == value) ++i;
  // Beyond the right edge all is uncovered, so an uncovered run goes on to `end` while a covered
  // one stops at the edge.
  if (i == width_ && value == 0) return end;
  return x0_ + i;
}

const std::vector<MaskCoverage::Span>& MaskCoverage::inside() const {
  BuildSpans();
  return inside_;
}

const std::vector<MaskCoverage::Span>& MaskCoverage::outside() const {
  BuildSpans();
  return outside_;
}

MaskCoverage::Span MaskCoverage::insideBounds() const {
  BuildSpans();
  return insideBounds_;
}

void MaskCoverage::Rasterise(const MaskShape& mask, int y0, int y1) {
  if (!mask.bitmap || mask.pixelRect.width <= 0 || mask.pixelRect.height <= 0) return;
  Vector2 u = mask.right - mask.origin, v = mask.up - mask.origin;
  float det = u.x * v.y - u.y * v.x;
  // A sprite squashed to a line covers nothing, and det is a divisor below.
  if (std::abs(det) < 1e-6f) return;
  Vector2 corners[4] = {mask.origin, mask.right, mask.up, mask.right + v};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  int px0 = std::max(x0_, int(std::floor(minX))),
      px1 = std::min(x0_ + width_, int(std::ceil(maxX)));
  int py0 = std::max(y0, int(std::floor(minY))), py1 = std::min(y1, int(std::ceil(maxY)));
  const Rect& r = mask.pixelRect;
  const Bitmap& bmp = *mask.bitmap;
  // A cutoff of 0.2 gives 51, and alpha has to exceed it, so 52 is the lowest that covers.
  int limit = int(std::clamp(mask.alphaCutoff, 0.0f, 1.0f) * 255.0f);
  // Sprite coordinates (s along the bottom edge, t up the side) step linearly across a row.
  float dsdx = v.y / det, dtdx = -u.y / det;
  int texX0 = int(r.x), texY0 = int(r.y);
  int texX1 = std::min(bmp.width(), int(r.xMax())) - 1,
      texY1 = std::min(bmp.height(), int(r.yMax())) - 1;
  for (int y = py0; y < py1; ++y) {
    float dy = y + 0.5f - mask.origin.y;
    float sRow = (-dy * v.x) / det, tRow = (u.x * dy) / det;
    // sA and tA are the values at x = 0, so a pixel centre lies at sA + (x + 0.5) * dsdx, the form
    // Narrow expects.
    float sA = sRow + (0 - mask.origin.x) * dsdx, tA = tRow + (0 - mask.origin.x) * dtdx;
    int lo = px0, hi = px1;
    Narrow(sA, dsdx, lo, hi);
    Narrow(tA, dtdx, lo, hi);
    uint8_t* row = covered_.data() + size_t(y - y0_) * width_;
    for (int x = lo; x < hi; ++x) {
      float s = sA + (x + 0.5f) * dsdx, t = tA + (x + 0.5f) * dtdx;
      if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
      // Clamping keeps rounding from reaching a texel outside pixelRect.
      int tx = std::clamp(int(r.x + s * r.width), texX0, texX1);
      // t runs up the sprite but bitmap rows run down, hence 1 - t.
      int ty = std::clamp(int(r.y + (1 - t) * r.height), texY0, texY1);
      if (bmp.AlphaAt(tx, ty) <= limit) continue;
      row[x - x0_] = 1;
    }
  }
}

void MaskCoverage::BuildSpans() const {
  if (spansBuilt_) return;
  spansBuilt_ = true;
  inside_.clear();
  outside_.clear();
  insideBounds_ = {0, 0, 0, 0};
  Runs lastIn, lastOut, in, out;
  std::vector<size_t> openIn, openOut;
  int minX = width_, maxX = -1, minY = height_, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    in.clear();
    out.clear();
    const uint8_t* row = covered_.data() + size_t(y) * width_;
    if (!std::memchr(row, 1, size_t(width_))) {
      out.push_back({0, width_});
    } else {
      minY = std::min(minY, y), maxY = y;
      int x = 0;
      while (x < width_) {
        int start = x;
        uint8_t value = row[x];
        while (x < width_ && row[x] == value) ++x;
        (value ? in : out).push_back({start, x - start});
        // maxX is one past the run, while maxY is the row itself, so only the height gets + 1 at
        // the end.
        if (value) minX = std::min(minX, start), maxX = std::max(maxX, x);
      }
    }
    AddRuns(inside_, openIn, lastIn, in, y);
    AddRuns(outside_, openOut, lastOut, out, y);
  }
  for (Span& s : inside_) s.x += x0_, s.y += y0_;
  for (Span& s : outside_) s.x += x0_, s.y += y0_;
  if (maxX >= 0) insideBounds_ = {x0_ + minX, y0_ + minY, maxX - minX, maxY - minY + 1};
}

void MaskCoverage::AddRuns(std::vector<Span>& out, std::vector<size_t>& open, Runs& last,
                           const Runs& runs, int y) {
  // The same runs as the row above make its rectangles taller: (2, 3) on three rows becomes one
  // rectangle of height 3. An empty row resets last, so the same run after a gap starts a new one.
  if (!runs.empty() && runs == last) {
    for (size_t i : open) ++out[i].h;
    return;
  }
  open.clear();
  for (const auto& [x, w] : runs) {
    open.push_back(out.size());
    out.push_back({x, y, w, 1});
  }
  last = runs;
}

}  // namespace velbrook::engine
