#include "engine/render/SoftwareRasteriser.h"

#include <algorithm>
#include <cmath>

namespace velbrook::engine {
namespace {

// x * y / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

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
    uint32_t inv = 255 - s.a;
    d[0] = uint8_t(Mul255(s.r, s.a) + Mul255(d[0], inv));
    d[1] = uint8_t(Mul255(s.g, s.a) + Mul255(d[1], inv));
    d[2] = uint8_t(Mul255(s.b, s.a) + Mul255(d[2], inv));
    d[3] = uint8_t(s.a + Mul255(d[3], inv));
  } else if constexpr (kBlend == BlendMode::Additive) {
    d[0] = uint8_t(std::min<uint32_t>(255, d[0] + Mul255(s.r, s.a)));
    d[1] = uint8_t(std::min<uint32_t>(255, d[1] + Mul255(s.g, s.a)));
    d[2] = uint8_t(std::min<uint32_t>(255, d[2] + Mul255(s.b, s.a)));
  } else {
    uint32_t inv = 255 - s.a;
    d[0] = uint8_t(std::min<uint32_t>(255, Mul255(s.r, d[0]) + Mul255(d[0], inv)));
    d[1] = uint8_t(std::min<uint32_t>(255, Mul255(s.g, d[1]) + Mul255(d[1], inv)));
    d[2] = uint8_t(std::min<uint32_t>(255, Mul255(s.b, d[2]) + Mul255(d[2], inv)));
  }
}

// Shared edges belong to exactly one of the triangles that share them.
inline bool OwnsEdge(float dx, float dy) {
  return dy > 0 || (dy == 0 && dx > 0);
}

}  // namespace

struct SoftwareRasteriser::Edges {
  float dx[3], dy[3], step[3];
  bool owns[3];
  float inv;
  bool Inside(int i, float e) const { return e > 0 || (e == 0 && owns[i]); }
};

bool SoftwareRasteriser::Draw(const FrameSnapshot& frame) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  width_ = frame.width;
  height_ = frame.height;
  pixels_.resize(size_t(width_) * size_t(height_) * 4);
  Fill(0, 0, width_, height_, {0, 0, 0, 255});
  for (const DrawPass& pass : frame.passes) DrawOnePass(frame, pass);
  drawn_ = true;
  return true;
}

void SoftwareRasteriser::Fill(int x0, int y0, int x1, int y1, Color32 c) {
  uint8_t first[4] = {c.r, c.g, c.b, c.a};
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = &pixels_[(size_t(y) * size_t(width_) + size_t(x0)) * 4];
    std::copy_n(first, 4, row);
    // Doubling copies fill the row in a few wide moves.
    size_t done = 4, total = size_t(x1 - x0) * 4;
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

void SoftwareRasteriser::DrawOnePass(const FrameSnapshot& frame, const DrawPass& pass) {
  Clip vp{std::max(0, int(std::floor(pass.viewport.x))),
          std::max(0, int(std::floor(pass.viewport.y))),
          std::min(width_, int(std::ceil(pass.viewport.xMax()))),
          std::min(height_, int(std::ceil(pass.viewport.yMax())))};
  if (vp.x0 >= vp.x1 || vp.y0 >= vp.y1) return;
  if (pass.clear) {
    const Color32& c = pass.clearColor;
    for (int y = vp.y0; y < vp.y1; ++y) {
      uint8_t* row = &pixels_[(size_t(y) * size_t(width_) + size_t(vp.x0)) * 4];
      for (int x = vp.x0; x < vp.x1; ++x, row += 4)
        row[0] = c.r, row[1] = c.g, row[2] = c.b, row[3] = c.a;
    }
  }
  bool coverageReady = false;
  for (size_t i = pass.firstCommand; i < pass.firstCommand + pass.commandCount; ++i) {
    const DrawCommand& cmd = frame.commands[i];
    if (cmd.mask != SpriteMaskInteraction::None && !coverageReady) {
      coverage_.Compute(pass.viewport, pass.masks);
      coverageReady = true;
    }
    Clip clip = vp;
    if (cmd.clipped) {
      clip.x0 = std::max(clip.x0, int(std::floor(cmd.clip.x)));
      clip.y0 = std::max(clip.y0, int(std::floor(cmd.clip.y)));
      clip.x1 = std::min(clip.x1, int(std::ceil(cmd.clip.xMax())));
      clip.y1 = std::min(clip.y1, int(std::ceil(cmd.clip.yMax())));
    }
    if (clip.x0 < clip.x1 && clip.y0 < clip.y1) DrawOne(frame, cmd, clip);
  }
}

template <class Span>
void SoftwareRasteriser::Triangle(const ScreenVertex& a, const ScreenVertex& b0,
                                  const ScreenVertex& c0, Clip clip, Span&& span) {
  const ScreenVertex* b = &b0;
  const ScreenVertex* c = &c0;
  float area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const ScreenVertex* from[3] = {b, c, &a};
  const ScreenVertex* to[3] = {c, &a, b};
  Edges edges;
  float sign[3], canonicalDx[3], canonicalDy[3];
  const ScreenVertex* start[3];
  for (int i = 0; i < 3; ++i) {
    // Each edge is measured from its upper (then left) end, so the two triangles that share
    // it get exactly opposite values and neither leaves a gap nor draws a pixel twice.
    const ScreenVertex* p = from[i];
    const ScreenVertex* q = to[i];
    bool flipped = p->y > q->y || (p->y == q->y && p->x > q->x);
    if (flipped) std::swap(p, q);
    sign[i] = flipped ? -1.0f : 1.0f;
    start[i] = p;
    canonicalDx[i] = q->x - p->x;
    canonicalDy[i] = q->y - p->y;
    edges.dx[i] = sign[i] * canonicalDx[i];
    edges.dy[i] = sign[i] * canonicalDy[i];
    edges.step[i] = -edges.dy[i];
    edges.owns[i] = OwnsEdge(edges.dx[i], edges.dy[i]);
  }
  float minY = std::min({a.y, b->y, c->y}), maxY = std::max({a.y, b->y, c->y});
  float minX = std::min({a.x, b->x, c->x}), maxX = std::max({a.x, b->x, c->x});
  int y0 = std::max(clip.y0, int(std::floor(minY))), y1 = std::min(clip.y1, int(std::ceil(maxY)));
  int x0 = std::max(clip.x0, int(std::floor(minX))), x1 = std::min(clip.x1, int(std::ceil(maxX)));
  if (x0 >= x1 || y0 >= y1) return;
  edges.inv = 1.0f / area;
  const ScreenVertex* corner[3] = {&a, b, c};
  float reciprocal[3];
  for (int i = 0; i < 3; ++i) reciprocal[i] = edges.step[i] != 0 ? 1.0f / edges.step[i] : 0;
  for (int y = y0; y < y1; ++y) {
    float sy = y + 0.5f;
    int xs = x0, xe = x1;
    float base[3];
    for (int i = 0; i < 3; ++i) {
      base[i] = sign[i] * (canonicalDx[i] * (sy - start[i]->y) + canonicalDy[i] * start[i]->x);
      // Pixel x is inside the edge when step * (x + 0.5) + base > 0, or = 0 on an owned edge.
      // Both triangles of a shared edge compute the same t, so exactly one takes the pixel.
      float t = -base[i] * reciprocal[i] - 0.5f;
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
    for (int i = 0; i < 3; ++i) e[i] = edges.step[i] * sx + base[i];
    span(y, xs, xe, e, edges, corner);
  }
}

void SoftwareRasteriser::DrawOne(const FrameSnapshot& frame, const DrawCommand& cmd, Clip clip) {
  if (cmd.indexCount < 3 || cmd.vertexCount == 0) return;
  const ScreenVertex* verts = &frame.vertices[cmd.firstVertex];
  const uint32_t* idx = &frame.indices[cmd.firstIndex];
  Color32 first = verts[0].color;
  bool uniform = true;
  for (uint32_t i = 1; i < cmd.vertexCount && uniform; ++i) uniform = verts[i].color == first;
  const Bitmap* texture = cmd.texture.get();
  auto run = [&](auto textured, auto blend, auto mask, auto plain) {
    constexpr bool kTextured = decltype(textured)::value;
    constexpr BlendMode kBlend = decltype(blend)::value;
    constexpr SpriteMaskInteraction kMask = decltype(mask)::value;
    // Opaque white vertices: texels are copied or blended as they are.
    constexpr bool kPlain = decltype(plain)::value;
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const uint8_t* tp = texture ? texture->pixels().data() : nullptr;
    const Rgba tint{first.r, first.g, first.b, first.a};
    for (uint32_t t = 0; t + 2 < cmd.indexCount; t += 3) {
      const ScreenVertex& a = verts[idx[t]];
      const ScreenVertex& b = verts[idx[t + 1]];
      const ScreenVertex& c = verts[idx[t + 2]];
      Triangle(
          a, b, c, clip,
          [&](int y, int xs, int xe, float* e, const Edges& edges,
              const ScreenVertex* const* corner) {
            uint8_t* d = &pixels_[(size_t(y) * size_t(width_) + size_t(xs)) * 4];
            // Locals, so the loop does not reload them after every store.
            const uint8_t* const texels = tp;
            const int32_t texW = tw, texH = th;
            const bool flat = uniform;
            const MaskCoverage& cover = coverage_;
            float inv = edges.inv;
            // Texture coordinates step linearly along the row, in 16.16 texels.
            int32_t fu = 0, fv = 0, du = 0, dv = 0;
            if constexpr (kTextured) {
              float u = (e[0] * corner[0]->u + e[1] * corner[1]->u + e[2] * corner[2]->u) * inv;
              float v = (e[0] * corner[0]->v + e[1] * corner[1]->v + e[2] * corner[2]->v) * inv;
              float dudx = (edges.step[0] * corner[0]->u + edges.step[1] * corner[1]->u +
                            edges.step[2] * corner[2]->u) *
                           inv;
              float dvdx = (edges.step[0] * corner[0]->v + edges.step[1] * corner[1]->v +
                            edges.step[2] * corner[2]->v) *
                           inv;
              fu = int32_t(u * float(tw) * 65536.0f);
              fv = int32_t(v * float(th) * 65536.0f);
              du = int32_t(dudx * float(tw) * 65536.0f);
              dv = int32_t(dvdx * float(th) * 65536.0f);
            }
            float w[3] = {e[0] * inv, e[1] * inv, e[2] * inv};
            float dw[3] = {edges.step[0] * inv, edges.step[1] * inv, edges.step[2] * inv};
            for (int x = xs; x < xe; ++x, d += 4) {
              Rgba s{255, 255, 255, 255};
              bool skip = false;
              if constexpr (kMask == SpriteMaskInteraction::VisibleInsideMask) {
                skip = !cover.Covered(x, y);
              } else if constexpr (kMask == SpriteMaskInteraction::VisibleOutsideMask) {
                skip = cover.Covered(x, y);
              }
              if constexpr (kTextured) {
                int tx = std::clamp(fu >> 16, 0, texW - 1), ty = std::clamp(fv >> 16, 0, texH - 1);
                fu += du;
                fv += dv;
                const uint8_t* p = texels + (size_t(ty) * size_t(texW) + size_t(tx)) * 4;
                skip = skip || p[3] == 0;
                if (!skip && kPlain && p[3] == 255 && kBlend == BlendMode::Alpha) {
                  std::copy_n(p, 4, d);
                  continue;
                }
                s = {p[0], p[1], p[2], p[3]};
              }
              if (!flat) {
                auto mix = [&](unsigned char Color32::*ch) {
                  float f = w[0] * float(corner[0]->color.*ch) +
                            w[1] * float(corner[1]->color.*ch) + w[2] * float(corner[2]->color.*ch);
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
    }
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
