#include "engine/render/SoftwareRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velbrook::engine {
namespace {

// Rows a band has: small enough that the threads share the frame out evenly, large enough
// that setting up a triangle again in every band it crosses costs little.
constexpr int kBandRows = 16;
// Commands with more triangles than this are binned into bands before drawing.
constexpr uint32_t kBinnedTriangles = 64;

// x * y / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
  // Rounds without a division: for 255 * 255, t is 65153, t >> 8 is 254, and 65407 >> 8 gives 255.
  // A factor of 255 returns the other factor unchanged, which the plain and SSE2 paths rely on.
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Channels hold 0 to 255 in 32 bits, so a product of two fits. Colour is not premultiplied;
// Blend() applies the alpha where its mode needs it.
struct Rgba {
  uint32_t r, g, b, a;
};

template <BlendMode kBlend>
inline void Blend(uint8_t* d, Rgba s) {
  if constexpr (kBlend == BlendMode::Alpha) {
    if (s.a == 255) {
      d[0] = uint8_t(s.r), d[1] = uint8_t(s.g), d[2] = uint8_t(s.b), d[3] = 255;
      return;
    }
    // The two factors add up to 255, so the sums cannot pass a byte and need no clamp. With alpha
    // 128, source 200 over 100 gives 100 + 50 = 150.
    uint32_t inv = 255 - s.a;
    d[0] = uint8_t(Mul255(s.r, s.a) + Mul255(d[0], inv));
    d[1] = uint8_t(Mul255(s.g, s.a) + Mul255(d[1], inv));
    d[2] = uint8_t(Mul255(s.b, s.a) + Mul255(d[2], inv));
    d[3] = uint8_t(s.a + Mul255(d[3], inv));
  } else if constexpr (kBlend == BlendMode::Additive) {
    // Bright sums can pass 255 here, hence the clamp. The destination's alpha stays as it is, in
    // this mode and in Multiply.
    d[0] = uint8_t(std::min<uint32_t>(255, d[0] + Mul255(s.r, s.a)));
    d[1] = uint8_t(std::min<uint32_t>(255, d[1] + Mul255(s.g, s.a)));
    d[2] = uint8_t(std::min<uint32_t>(255, d[2] + Mul255(s.b, s.a)));
  } else {
    // The source colour is not scaled by its alpha here, so the sum can overflow a byte: white on
    // white with alpha 55 gives 255 + 200, clamped to 255.
    uint32_t inv = 255 - s.a;
    d[0] = uint8_t(std::min<uint32_t>(255, Mul255(s.r, d[0]) + Mul255(d[0], inv)));
    d[1] = uint8_t(std::min<uint32_t>(255, Mul255(s.g, d[1]) + Mul255(d[1], inv)));
    d[2] = uint8_t(std::min<uint32_t>(255, Mul255(s.b, d[2]) + Mul255(d[2], inv)));
  }
}

inline Rgba Tinted(const uint8_t* p, Rgba tint) {
  return {Mul255(p[0], tint.r), Mul255(p[1], tint.g), Mul255(p[2], tint.b), Mul255(p[3], tint.a)};
}

// Shared edges belong to exactly one of the triangles that share them.
inline bool OwnsEdge(float dx, float dy) {
  // Two triangles wound the same way run along a shared edge in opposite directions, so one test
  // passes and the other fails: (4, 0) is owned and (-4, 0) is not.
  return dy > 0 || (dy == 0 && dx > 0);
}

// The nearest texel to 16.16 texel coordinates, clamped to the texture.
struct Sampler {
  const uint8_t* texels;
  int32_t width, height;
  const uint8_t* At(int32_t fu, int32_t fv) const {
    // The shift rounds down, so a coordinate just left of the texture, such as -1, becomes texel
    // -1 and is clamped to 0.
    int tx = std::clamp(fu >> 16, 0, width - 1), ty = std::clamp(fv >> 16, 0, height - 1);
    return texels + (size_t(ty) * size_t(width) + size_t(tx)) * 4;
  }
  // Whether n steps from (fu, fv) stay on the texture: then no texel needs clamping, as the
  // steps are linear.
  bool Holds(int32_t fu, int32_t fv, int32_t du, int32_t dv, int n) const {
    auto on = [](int64_t f, int32_t size) { return f >= 0 && (f >> 16) < size; };
    // Worked out in 64 bits, because a long run with a large step can leave the 32-bit range
    // before the test sees it.
    int64_t lastU = fu + int64_t(n - 1) * du, lastV = fv + int64_t(n - 1) * dv;
    return on(fu, width) && on(lastU, width) && on(fv, height) && on(lastV, height);
  }
};

#if defined(__SSE2__)
// Mul255 in eight 16-bit lanes.
inline __m128i Mul255x8(__m128i x, __m128i y) {
  // (t + (t >> 8)) >> 8 is (t * 257) >> 16 for any 16-bit t: one multiply for three steps.
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

// Blend<Alpha> for two pixels widened to 16 bits a channel. Its two shortcuts need no test
// here: alpha 255 gives the source and alpha 0 the destination to the bit.
inline __m128i BlendAlpha2(__m128i s, __m128i d) {
  // 0xFF picks lane 3 for all four lanes, which spreads each pixel's alpha over its channels.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // The source's own alpha is added whole: its factor is 255 where the others have a.
  __m128i factor = _mm_or_si128(a, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(Mul255x8(s, factor), Mul255x8(d, inv));
}

inline __m128i BlendAlpha4(__m128i s, __m128i d) {
  __m128i z = _mm_setzero_si128();
  // Each blended channel is at most 255, so the saturating pack narrows to bytes without changing
  // a value.
  return _mm_packus_epi16(BlendAlpha2(_mm_unpacklo_epi8(s, z), _mm_unpacklo_epi8(d, z)),
                          BlendAlpha2(_mm_unpackhi_epi8(s, z), _mm_unpackhi_epi8(d, z)));
}

// Tinted() for four pixels; tint holds r, g, b, a twice in 16-bit lanes.
inline __m128i Tint4(__m128i s, __m128i tint) {
  __m128i z = _mm_setzero_si128();
  return _mm_packus_epi16(Mul255x8(_mm_unpacklo_epi8(s, z), tint),
                          Mul255x8(_mm_unpackhi_epi8(s, z), tint));
}

inline int AlphaBytesEqual(__m128i pixels, __m128i value) {
  // The mask has one bit per byte, and 0x8888 keeps bits 3, 7, 11 and 15, the alpha bytes. A
  // result of 0x8888 means that all four match.
  return _mm_movemask_epi8(_mm_cmpeq_epi8(pixels, value)) & 0x8888;
}
#endif

// Texels of a span in turn: One() gives the next texel, Four() (where it is there) the next
// four at once.
struct ClampedTexels {
  const Sampler& tex;
  int32_t fu, fv, du, dv;
  const uint8_t* One() {
    const uint8_t* p = tex.At(fu, fv);
    fu += du, fv += dv;
    return p;
  }
};

struct FreeTexels {
  const Sampler& tex;
  int32_t fu, fv, du, dv;
  const uint8_t* One() {
    const uint8_t* p = tex.texels + (size_t(fv >> 16) * size_t(tex.width) + size_t(fu >> 16)) * 4;
    fu += du, fv += dv;
    return p;
  }
};

// An upright sprite: the texels of a span lie on one row.
struct RowTexels {
  const uint8_t* row;
  int32_t fu, du;
  const uint8_t* One() {
    const uint8_t* p = row + size_t(fu >> 16) * 4;
    fu += du;
    return p;
  }
};

// An upright sprite drawn one texel a pixel: the texels of a span lie side by side.
struct RunTexels {
  const uint8_t* p;
  const uint8_t* One() {
    const uint8_t* q = p;
    p += 4;
    return q;
  }
#if defined(__SSE2__)
  __m128i Four() {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    p += 16;
    return s;
  }
#endif
};

#if defined(__SSE2__)
template <class Texels>
inline __m128i NextFour(Texels& texels) {
  if constexpr (requires { texels.Four(); }) {
    return texels.Four();
  } else {
    int32_t t[4];
    for (int32_t& texel : t) std::memcpy(&texel, texels.One(), 4);
    return _mm_set_epi32(t[3], t[2], t[1], t[0]);
  }
}
#endif

// No texture: every pixel has the flat colour.
struct NoTexels {
  const uint8_t* One() { return nullptr; }
};

// Alpha-blends n pixels of one flat colour, times the texels in turn when textured, onto d:
// four at a time where SSE2 is there, skipping fours that are all clear and storing fours that
// are all opaque. The same pixels as Blend<Alpha> one by one.
template <bool kTextured, bool kPlain, class Texels>
void FlatAlphaSpan(uint8_t* d, int n, Texels texels, Rgba tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i tint8 = _mm_set_epi16(short(tint.a), short(tint.b), short(tint.g), short(tint.r),
                                      short(tint.a), short(tint.b), short(tint.g), short(tint.r));
  const __m128i flat = _mm_set1_epi32(int(tint.r | tint.g << 8 | tint.b << 16 | tint.a << 24));
  const __m128i clear = _mm_setzero_si128(), opaque = _mm_set1_epi8(-1);
  for (; i + 4 <= n; i += 4, d += 16) {
    __m128i s = flat;
    if constexpr (kTextured) {
      s = NextFour(texels);
      if constexpr (!kPlain) s = Tint4(s, tint8);
    }
    if (AlphaBytesEqual(s, clear) == 0x8888) continue;
    if (AlphaBytesEqual(s, opaque) != 0x8888)
      s = BlendAlpha4(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), s);
  }
#endif
  for (; i < n; ++i, d += 4) {
    Rgba s = tint;
    if constexpr (kTextured) {
      const uint8_t* p = texels.One();
      s = kPlain ? Rgba{p[0], p[1], p[2], p[3]} : Tinted(p, tint);
    }
    if (s.a != 0) Blend<BlendMode::Alpha>(d, s);
  }
}

// Whether n steps from fu take texels side by side. Steps under two texels move on by one or
// two texels, those over none by none or one; so where the last texel is n - 1 on from the
// first, each step moves on by one, whatever rounding left in du.
inline bool OneTexelAStep(int32_t fu, int32_t du, int n) {
  if (du <= 0 || du >= 2 << 16) return false;
  return ((fu + int64_t(n - 1) * du) >> 16) - (fu >> 16) == n - 1;
}

// A flat alpha span of a texture from 16.16 texel coordinates (fu, fv) in steps (du, dv).
// Spans that stay on the texture skip the clamping; spans of upright sprites read one row,
// side by side when a pixel takes one texel.
template <bool kPlain>
void TexturedAlphaSpan(uint8_t* d, int n, const Sampler& tex, int32_t fu, int32_t fv, int32_t du,
                       int32_t dv, Rgba tint) {
  if (!tex.Holds(fu, fv, du, dv, n))
    return FlatAlphaSpan<true, kPlain>(d, n, ClampedTexels{tex, fu, fv, du, dv}, tint);
  if (dv != 0) return FlatAlphaSpan<true, kPlain>(d, n, FreeTexels{tex, fu, fv, du, dv}, tint);
  const uint8_t* row = tex.texels + size_t(fv >> 16) * size_t(tex.width) * 4;
  if (OneTexelAStep(fu, du, n))
    return FlatAlphaSpan<true, kPlain>(d, n, RunTexels{row + size_t(fu >> 16) * 4}, tint);
  FlatAlphaSpan<true, kPlain>(d, n, RowTexels{row, fu, du}, tint);
}

}  // namespace

// What SetUp() works out once per triangle and Rows() reads for each row. Edge i lies opposite
// corner i, so its value times inv is that corner's weight, and step is how much the value changes
// one pixel to the right. The ranges x0 to x1 and y0 to y1 exclude their ends. The corners point
// into the frame's vertices, so the frame must outlive this.
struct SoftwareRasteriser::Edges {
  float dx[3], dy[3], step[3];
  bool owns[3];
  float inv;
  // Each edge measured from its upper (then left) end.
  float sign[3], canonicalDx[3], canonicalDy[3], startX[3], startY[3], reciprocal[3];
  const ScreenVertex* corner[3];
  int x0, y0, x1, y1;
  bool Inside(int i, float e) const { return e > 0 || (e == 0 && owns[i]); }
};

bool SoftwareRasteriser::Draw(const FrameSnapshot& frame) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  width_ = frame.width;
  height_ = frame.height;
  pixels_.resize(size_t(width_) * size_t(height_) * 4);
  SizeCoverage(frame);
  FindCommandRows(frame);
  BinTriangles(frame);
  int bands = (height_ + kBandRows - 1) / kBandRows;
  workers_.Run(bands, [&](int band) {
    DrawBand(frame, band * kBandRows, std::min(height_, (band + 1) * kBandRows));
  });
  drawn_ = true;
  return true;
}

// Keeps one entry per pass so that a pass's index finds its coverage. The list is sized here
// because resizing it while bands run would move entries that other threads use; the rows
// themselves are computed later, band by band.
void SoftwareRasteriser::SizeCoverage(const FrameSnapshot& frame) {
  coverage_.resize(frame.passes.size());
  for (size_t p = 0; p < frame.passes.size(); ++p) {
    const DrawPass& pass = frame.passes[p];
    auto first = frame.commands.begin() + std::ptrdiff_t(pass.firstCommand);
    bool masked = std::any_of(first, first + std::ptrdiff_t(pass.commandCount),
                              [](auto& c) { return c.mask != SpriteMaskInteraction::None; });
    if (masked) coverage_[p].SetViewport(pass.viewport);
  }
}

void SoftwareRasteriser::FindCommandRows(const FrameSnapshot& frame) {
  commandRows_.clear();
  commandUniform_.clear();
  for (const DrawCommand& cmd : frame.commands) {
    const ScreenVertex* verts = cmd.vertexCount == 0 ? nullptr : &frame.vertices[cmd.firstVertex];
    bool uniform = std::all_of(verts, verts + cmd.vertexCount,
                               [&](const ScreenVertex& v) { return v.color == verts[0].color; });
    commandUniform_.push_back(uniform);
    float top = INFINITY, bottom = -INFINITY;
    uint32_t used = cmd.vertexCount == 0 ? 0 : cmd.indexCount - cmd.indexCount % 3;
    for (uint32_t i = 0; i < used; ++i) {
      float y = frame.vertices[cmd.firstVertex + frame.indices[cmd.firstIndex + i]].y;
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
    auto row = [&](float y) { return int(std::clamp(y, 0.0f, float(height_))); };
    commandRows_.emplace_back(row(std::floor(top)), row(std::ceil(bottom)));
  }
}

void SoftwareRasteriser::BinTriangles(const FrameSnapshot& frame) {
  commandBins_.assign(frame.commands.size(), -1);
  int bands = (height_ + kBandRows - 1) / kBandRows;
  size_t used = 0;
  for (size_t c = 0; c < frame.commands.size(); ++c) {
    const DrawCommand& cmd = frame.commands[c];
    if (cmd.vertexCount == 0 || cmd.indexCount / 3 <= kBinnedTriangles) continue;
    if (bins_.size() <= used) bins_.emplace_back();
    BandBins& bin = bins_[used];
    commandBins_[c] = int(used++);
    const ScreenVertex* verts = &frame.vertices[cmd.firstVertex];
    const uint32_t* idx = &frame.indices[cmd.firstIndex];
    uint32_t count = cmd.indexCount - cmd.indexCount % 3;
    // The bands [first, last] a triangle's rows may reach; none when it is off the frame.
    auto reach = [&](uint32_t t, int& first, int& last) {
      float top = std::min({verts[idx[t]].y, verts[idx[t + 1]].y, verts[idx[t + 2]].y});
      float bottom = std::max({verts[idx[t]].y, verts[idx[t + 1]].y, verts[idx[t + 2]].y});
      if (!(bottom >= 0 && top < float(height_))) return false;
      first = int(std::max(0.0f, std::floor(top))) / kBandRows;
      last = int(std::min(float(height_ - 1), std::ceil(bottom))) / kBandRows;
      return true;
    };
    bin.start.assign(size_t(bands) + 1, 0);
    for (uint32_t t = 0; t < count; t += 3) {
      int first, last;
      if (!reach(t, first, last)) continue;
      for (int b = first; b <= last; ++b) ++bin.start[size_t(b) + 1];
    }
    for (int b = 0; b < bands; ++b) bin.start[size_t(b) + 1] += bin.start[size_t(b)];
    bin.triangles.resize(bin.start.back());
    for (uint32_t t = 0; t < count; t += 3) {
      int first, last;
      if (!reach(t, first, last)) continue;
      // Each band's start moves on as it fills (and is moved back below), so a band's
      // triangles keep their order.
      for (int b = first; b <= last; ++b) bin.triangles[bin.start[size_t(b)]++] = t;
    }
    for (int b = bands; b > 0; --b) bin.start[size_t(b)] = bin.start[size_t(b) - 1];
    bin.start[0] = 0;
  }
}

void SoftwareRasteriser::DrawBand(const FrameSnapshot& frame, int y0, int y1) {
  // Black where no pass clears; a first pass that clears the whole frame paints over it all.
  bool covered = !frame.passes.empty() && frame.passes[0].clear && Covers(frame.passes[0]);
  if (!covered) Fill(0, y0, width_, y1, {0, 0, 0, 255});
  // Later passes draw over earlier ones, so their order must stay.
  for (size_t p = 0; p < frame.passes.size(); ++p) DrawOnePass(frame, p, y0, y1);
}

bool SoftwareRasteriser::Covers(const DrawPass& pass) const {
  // Rounds outward exactly as DrawOnePass() does. A viewport starting at 0.4 still clears pixel 0
  // and so counts as reaching the edge.
  return std::floor(pass.viewport.x) <= 0 && std::floor(pass.viewport.y) <= 0 &&
         std::ceil(pass.viewport.xMax()) >= float(width_) &&
         std::ceil(pass.viewport.yMax()) >= float(height_);
}

void SoftwareRasteriser::Fill(int x0, int y0, int x1, int y1, Color32 c) {
  uint8_t first[4] = {c.r, c.g, c.b, c.a};
  // Needs x0 < x1, because the first pixel of a row is written before the width is looked at. The
  // colour replaces what was there, alpha included.
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = &pixels_[(size_t(y) * size_t(width_) + size_t(x0)) * 4];
    std::copy_n(first, 4, row);
    // Doubling copies fill the row in a few wide moves.
    size_t done = 4, total = size_t(x1 - x0) * 4;
    // For 10 pixels, done goes 4, 8, 16, 32, 40. The smaller of done and the remainder keeps the
    // last copy inside the row and source and target apart.
    while (done < total) {
      size_t n = std::min(done, total - done);
      std::copy_n(row, n, row + done);
      done += n;
    }
  }
}

std::shared_ptr<Bitmap> SoftwareRasteriser::ReadFrame() const {
  if (!drawn_) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(width_, height_);
  bitmap->pixels() = pixels_;
  return bitmap;
}

void SoftwareRasteriser::DrawOnePass(const FrameSnapshot& frame, size_t passIndex, int y0, int y1) {
  const DrawPass& pass = frame.passes[passIndex];
  Clip vp{std::max(0, int(std::floor(pass.viewport.x))),
          std::max(y0, int(std::floor(pass.viewport.y))),
          std::min(width_, int(std::ceil(pass.viewport.xMax()))),
          std::min(y1, int(std::ceil(pass.viewport.yMax())))};
  if (vp.x0 >= vp.x1 || vp.y0 >= vp.y1) return;
  if (pass.clear) Fill(vp.x0, vp.y0, vp.x1, vp.y1, pass.clearColor);
  MaskCoverage& cover = coverage_[passIndex];
  bool coverageReady = false;
  for (size_t i = pass.firstCommand; i < pass.firstCommand + pass.commandCount; ++i) {
    const DrawCommand& cmd = frame.commands[i];
    auto [top, bottom] = commandRows_[i];
    if (bottom <= vp.y0 || top >= vp.y1) continue;
    if (cmd.mask != SpriteMaskInteraction::None && !coverageReady) {
      cover.ComputeRows(pass.masks, vp.y0, vp.y1);
      coverageReady = true;
    }
    Clip clip = vp;
    if (cmd.clipped) {
      clip.x0 = std::max(clip.x0, int(std::floor(cmd.clip.x)));
      clip.y0 = std::max(clip.y0, int(std::floor(cmd.clip.y)));
      clip.x1 = std::min(clip.x1, int(std::ceil(cmd.clip.xMax())));
      clip.y1 = std::min(clip.y1, int(std::ceil(cmd.clip.yMax())));
    }
    if (clip.x0 < clip.x1 && clip.y0 < clip.y1) DrawOne(frame, i, clip, cover, y0 / kBandRows);
  }
}

bool SoftwareRasteriser::SetUp(const ScreenVertex& a, const ScreenVertex& b0,
                               const ScreenVertex& c0, Clip clip, Edges& edges) {
  const ScreenVertex* b = &b0;
  const ScreenVertex* c = &c0;
  // Twice the signed area. Zero would make inv infinite, and vertices that are not finite would
  // spoil every later value, so both are turned away here.
  float area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
  if (area == 0 || !std::isfinite(area)) return false;
  // Either winding is accepted: swapping two corners makes the area positive, so the inside is
  // positive for all three edges. corner[] keeps the swapped order, which keeps colours and
  // texture coordinates with their vertices.
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  float minY = std::min({a.y, b->y, c->y}), maxY = std::max({a.y, b->y, c->y});
  float minX = std::min({a.x, b->x, c->x}), maxX = std::max({a.x, b->x, c->x});
  // The triangle's bounding box, rounded outward and cut to the clip. It limits the work; the edge
  // tests decide which pixels are covered.
  edges.y0 = std::max(clip.y0, int(std::floor(minY)));
  edges.y1 = std::min(clip.y1, int(std::ceil(maxY)));
  edges.x0 = std::max(clip.x0, int(std::floor(minX)));
  edges.x1 = std::min(clip.x1, int(std::ceil(maxX)));
  if (edges.x0 >= edges.x1 || edges.y0 >= edges.y1) return false;
  const ScreenVertex* from[3] = {b, c, &a};
  const ScreenVertex* to[3] = {c, &a, b};
  for (int i = 0; i < 3; ++i) {
    // Each edge is measured from its upper (then left) end, so the two triangles that share
    // it get exactly opposite values and neither leaves a gap nor draws a pixel twice.
    const ScreenVertex* p = from[i];
    const ScreenVertex* q = to[i];
    bool flipped = p->y > q->y || (p->y == q->y && p->x > q->x);
    if (flipped) std::swap(p, q);
    // sign undoes the reordering. An edge from (4, 6) to (4, 2) is stored from (4, 2) with
    // canonicalDy 4 and sign -1, so dy is -4 and step is 4.
    edges.sign[i] = flipped ? -1.0f : 1.0f;
    edges.startX[i] = p->x;
    edges.startY[i] = p->y;
    edges.canonicalDx[i] = q->x - p->x;
    edges.canonicalDy[i] = q->y - p->y;
    edges.dx[i] = edges.sign[i] * edges.canonicalDx[i];
    edges.dy[i] = edges.sign[i] * edges.canonicalDy[i];
    edges.step[i] = -edges.dy[i];
    edges.owns[i] = OwnsEdge(edges.dx[i], edges.dy[i]);
    // Saves a division per row. A horizontal edge has step 0 and gets 0 here; Rows() then tests it
    // without using t.
    edges.reciprocal[i] = edges.step[i] != 0 ? 1.0f / edges.step[i] : 0;
  }
  edges.inv = 1.0f / area;
  edges.corner[0] = &a, edges.corner[1] = b, edges.corner[2] = c;
  return true;
}

template <class Span>
void SoftwareRasteriser::Rows(const Edges& edges, Span&& span) {
  const int x0 = edges.x0, x1 = edges.x1;
  for (int y = edges.y0; y < edges.y1; ++y) {
    float sy = y + 0.5f;
    int xs = x0, xe = x1;
    float base[3];
    for (int i = 0; i < 3; ++i) {
      base[i] = edges.sign[i] * (edges.canonicalDx[i] * (sy - edges.startY[i]) +
                                 edges.canonicalDy[i] * edges.startX[i]);
      // Pixel x is inside the edge when step * (x + 0.5) + base > 0, or = 0 on an owned edge.
      // Both triangles of a shared edge compute the same t, so exactly one takes the pixel.
      float t = -base[i] * edges.reciprocal[i] - 0.5f;
      // The value rises to the right, so this edge bounds the run on the left. With the edge at x
      // = 4, t is 3.5 and pixel 4 is first. At x = 4.5, t is exactly 4: without ownership the run
      // starts at 5, while the owning neighbour ends its run at 5 and takes pixel 4.
      if (edges.step[i] > 0) {
        float first = std::ceil(t);
        if (first == t && !edges.owns[i]) first += 1;
        xs = std::max(xs, int(std::max(first, float(x0))));
      } else if (edges.step[i] < 0) {
        float last = std::ceil(t);
        if (last == t && edges.owns[i]) last += 1;
        xe = std::min(xe, int(std::min(last, float(x1))));
      } else if (!edges.Inside(i, base[i])) {
        xe = xs;
      }
    }
    if (xs >= xe) continue;
    float sx = xs + 0.5f;
    float e[3];
    // Edge values at the centre of the first covered pixel; the callback goes on from there by
    // adding steps.
    for (int i = 0; i < 3; ++i) e[i] = edges.step[i] * sx + base[i];
    span(y, xs, xe, e);
  }
}

void SoftwareRasteriser::DrawOne(const FrameSnapshot& frame, size_t command, Clip clip,
                                 const MaskCoverage& cover, int band) {
  const DrawCommand& cmd = frame.commands[command];
  if (cmd.indexCount < 3 || cmd.vertexCount == 0) return;
  const ScreenVertex* verts = &frame.vertices[cmd.firstVertex];
  const uint32_t* idx = &frame.indices[cmd.firstIndex];
  Color32 first = verts[0].color;
  bool uniform = commandUniform_[command];
  const Bitmap* texture = cmd.texture.get();
  auto run = [&](auto textured, auto blend, auto mask, auto plain) {
    constexpr bool kTextured = decltype(textured)::value;
    constexpr BlendMode kBlend = decltype(blend)::value;
    constexpr SpriteMaskInteraction kMask = decltype(mask)::value;
    // Opaque white vertices: texels are copied or blended as they are.
    constexpr bool kPlain = decltype(plain)::value;
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const Sampler tex{texture ? texture->data() : nullptr, tw, th};
    const Rgba tint{first.r, first.g, first.b, first.a};
    auto triangle = [&](uint32_t t) {
      Edges edges;
      if (!SetUp(verts[idx[t]], verts[idx[t + 1]], verts[idx[t + 2]], clip, edges)) return;
      const ScreenVertex* const* corner = edges.corner;
      const float inv = edges.inv;
      // Texture coordinates step linearly along a row, in 16.16 texels.
      int32_t du = 0, dv = 0;
      if constexpr (kTextured) {
        float dudx = (edges.step[0] * corner[0]->u + edges.step[1] * corner[1]->u +
                      edges.step[2] * corner[2]->u) *
                     inv;
        float dvdx = (edges.step[0] * corner[0]->v + edges.step[1] * corner[1]->v +
                      edges.step[2] * corner[2]->v) *
                     inv;
        du = int32_t(dudx * float(tw) * 65536.0f);
        dv = int32_t(dvdx * float(th) * 65536.0f);
      }
      const float dw[3] = {edges.step[0] * inv, edges.step[1] * inv, edges.step[2] * inv};
      Rows(edges, [&](int y, int xs, int xe, const float* e) {
        uint8_t* d = &pixels_[(size_t(y) * size_t(width_) + size_t(xs)) * 4];
        int32_t fu = 0, fv = 0;
        if constexpr (kTextured) {
          float u = (e[0] * corner[0]->u + e[1] * corner[1]->u + e[2] * corner[2]->u) * inv;
          float v = (e[0] * corner[0]->v + e[1] * corner[1]->v + e[2] * corner[2]->v) * inv;
          fu = int32_t(u * float(tw) * 65536.0f);
          fv = int32_t(v * float(th) * 65536.0f);
        }
        if constexpr (kBlend == BlendMode::Alpha) {
          if (uniform) {
            // Flat colour: whole runs at a time, cut where the mask's coverage changes.
            auto spanRun = [&](int from, int to) {
              int32_t k = from - xs;
              if constexpr (kTextured) {
                TexturedAlphaSpan<kPlain>(d + size_t(k) * 4, to - from, tex, fu + k * du,
                                          fv + k * dv, du, dv, tint);
              } else {
                FlatAlphaSpan<false, kPlain>(d + size_t(k) * 4, to - from, NoTexels{}, tint);
              }
            };
            if constexpr (kMask == SpriteMaskInteraction::None) {
              spanRun(xs, xe);
            } else {
              constexpr bool kInside = kMask == SpriteMaskInteraction::VisibleInsideMask;
              for (int x = xs, end; x < xe; x = end) {
                end = cover.RunEnd(x, xe, y);
                if (cover.Covered(x, y) == kInside) spanRun(x, end);
              }
            }
            return;
          }
        }
        // Vertex colours that differ, or other blends: pixel by pixel.
        float w[3] = {e[0] * inv, e[1] * inv, e[2] * inv};
        for (int x = xs; x < xe; ++x, d += 4) {
          Rgba s{255, 255, 255, 255};
          bool skip = false;
          if constexpr (kMask == SpriteMaskInteraction::VisibleInsideMask) {
            skip = !cover.Covered(x, y);
          } else if constexpr (kMask == SpriteMaskInteraction::VisibleOutsideMask) {
            skip = cover.Covered(x, y);
          }
          if constexpr (kTextured) {
            const uint8_t* p = tex.At(fu, fv);
            fu += du;
            fv += dv;
            skip = skip || p[3] == 0;
            s = {p[0], p[1], p[2], p[3]};
          }
          if (!uniform) {
            auto mix = [&](unsigned char Color32::*ch) {
              float f = w[0] * float(corner[0]->color.*ch) + w[1] * float(corner[1]->color.*ch) +
                        w[2] * float(corner[2]->color.*ch);
              return uint32_t(std::clamp(f + 0.5f, 0.0f, 255.0f));
            };
            Rgba m{mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
            for (int i = 0; i < 3; ++i) w[i] += dw[i];
            s = {Mul255(s.r, m.r), Mul255(s.g, m.g), Mul255(s.b, m.b), Mul255(s.a, m.a)};
          } else if constexpr (!kPlain) {
            s = {Mul255(s.r, tint.r), Mul255(s.g, tint.g), Mul255(s.b, tint.b),
                 Mul255(s.a, tint.a)};
          }
          if (skip || s.a == 0) continue;
          Blend<kBlend>(d, s);
        }
      });
    };
    if (commandBins_[command] < 0) {
      for (uint32_t t = 0; t + 2 < cmd.indexCount; t += 3) triangle(t);
      return;
    }
    const BandBins& bin = bins_[size_t(commandBins_[command])];
    for (uint32_t i = bin.start[size_t(band)]; i < bin.start[size_t(band) + 1]; ++i)
      triangle(bin.triangles[i]);
  };
  bool plain = uniform && first == Color32{255, 255, 255, 255};
  auto withPlain = [&](auto textured, auto blend, auto mask) {
    if (plain) return run(textured, blend, mask, std::true_type{});
    run(textured, blend, mask, std::false_type{});
  };
  auto withMask = [&](auto textured, auto blend) {
    using M = SpriteMaskInteraction;
    switch (cmd.mask) {
      case M::VisibleInsideMask:
        return withPlain(textured, blend, std::integral_constant<M, M::VisibleInsideMask>{});
      case M::VisibleOutsideMask:
        return withPlain(textured, blend, std::integral_constant<M, M::VisibleOutsideMask>{});
      case M::None:
        break;
    }
    withPlain(textured, blend, std::integral_constant<M, M::None>{});
  };
  auto withBlend = [&](auto textured) {
    switch (cmd.blend) {
      case BlendMode::Additive:
        return withMask(textured, std::integral_constant<BlendMode, BlendMode::Additive>{});
      case BlendMode::Multiply:
        return withMask(textured, std::integral_constant<BlendMode, BlendMode::Multiply>{});
      case BlendMode::Alpha:
        break;
    }
    withMask(textured, std::integral_constant<BlendMode, BlendMode::Alpha>{});
  };
  if (texture) {
    withBlend(std::true_type{});
  } else {
    withBlend(std::false_type{});
  }
}

}  // namespace velbrook::engine
