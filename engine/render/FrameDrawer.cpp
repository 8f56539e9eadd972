/*
 * Turns a frame snapshot into pixels through an SDL renderer, on a window or, without one, in
 * software. Draw paints the passes in order into the texture frame_, which Present copies to the
 * window and ReadFrame reads back. Masked commands take a detour: they are drawn over a copy of
 * the frame in scratch_, and the spans the mask lets through are copied back. Bitmaps are uploaded
 * on first use and cached by id until the bitmap is gone.
 */
#include "engine/render/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    // Leaves the switch for the blend mode returned at the end.
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Whole pixels that the rectangle touches.
SDL_Rect PixelRect(const Rect& r) {
  // Floor and ceil widen outwards: 1.2 to 3.5 becomes 1 to 4. A cast alone would round -0.5 up to
  // 0 and lose a column.
  int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get a size of zero rather than a negative one, which Empty
  // recognises.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
  // Lets a box grow from an empty start without taking in the corner of that empty rectangle.
  if (a.width <= 0 || a.height <= 0) return b;
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Empty(const Rect& r) {
  return r.width <= 0 || r.height <= 0;
}

}  // namespace

FrameDrawer::FrameDrawer() = default;

FrameDrawer::~FrameDrawer() {
  Release();
}

void FrameDrawer::UseWindow(SDL_Window* window) {
  // The same window keeps its renderer and uploads. Any change drops them, as textures belong to
  // the renderer that made them.
  if (window == window_ && renderer_) return;
  Release();
  window_ = window;
}

void FrameDrawer::Release() {
  // The order matters: textures go before the renderer that owns them, and the renderer goes
  // before the surface it draws on.
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
  textures_.clear();
  ReleaseTargets();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  drawn_ = false;
}

void FrameDrawer::ReleaseTargets() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (scratch_) SDL_DestroyTexture(scratch_);
  frame_ = scratch_ = nullptr;
  // No valid frame has size 0, so the next Prepare makes the targets again.
  width_ = height_ = 0;
}

// Makes whatever is missing for a frame of this size: the renderer once, the two targets again at
// each change of size. On failure nothing may be drawn.
bool FrameDrawer::Prepare(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (!renderer_) {
    if (window_) {
      renderer_ = SDL_CreateRenderer(
          window_, -1,
          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
      // Falls back to software when no accelerated renderer with vsync and target textures is to
      // be had.
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
      // The software renderer needs a surface to exist, but the picture is drawn into frame_, so
      // this one can keep its first size when the frame's changes.
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
      Log::Errorf("The renderer could not be created: {}", SDL_GetError());
      return false;
    }
  }
  if (width == width_ && height == height_ && frame_ && scratch_) return true;
  ReleaseTargets();
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                             height);
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
  if (!frame_ || !scratch_) {
    Log::Errorf("The frame of {}x{} pixels could not be made: {}", width, height, SDL_GetError());
    ReleaseTargets();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

// Gives the cached texture or uploads the bitmap, and null when neither works. It needs the
// renderer, so Prepare must have succeeded.
SDL_Texture* FrameDrawer::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
  auto it = textures_.find(bitmap->id());
  if (it != textures_.end()) return it->second.texture;
  if (!bitmap->hasColour()) {
    Log::Errorf("A {}x{} bitmap lost its texture after its pixels were freed; it is not drawn",
                bitmap->width(), bitmap->height());
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        bitmap->width(), bitmap->height());
  if (!texture) return nullptr;
  // Converted a band of rows at a time: a whole atlas page converted at once left a copy of its
  // size in the heap for good.
  constexpr int kBandRows = 64;
  int pitch = bitmap->width() * 4;
  // For a bitmap 4096 wide this is 4096 * 4 * 64 bytes, or 1 MiB, whatever the height.
  std::vector<uint8_t> converted(size_t(pitch) * kBandRows);
  for (int y = 0; y < bitmap->height(); y += kBandRows) {
    // The last band may be shorter: a height of 100 gives 64 rows and then 36.
    int rows = std::min(kBandRows, bitmap->height() - y);
    SDL_ConvertPixels(bitmap->width(), rows, SDL_PIXELFORMAT_RGBA32,
                      bitmap->data() + size_t(y) * size_t(pitch), pitch, SDL_PIXELFORMAT_ARGB8888,
                      converted.data(), pitch);
    SDL_Rect band{0, y, bitmap->width(), rows};
    SDL_UpdateTexture(texture, &band, converted.data(), pitch);
  }
  // The lookup is by id alone, so the texture shows the pixels as they were at upload. The entry
  // does not keep the bitmap alive; DropUnusedTextures relies on that. The rows must be uploaded
  // before KeepOnlyAlpha below frees them.
  textures_[bitmap->id()] = {texture, bitmap};
  // The rasteriser never runs in a window, so the colours kept here would only take up memory.
  if (window_) bitmap->KeepOnlyAlpha();
  return texture;
}

void FrameDrawer::DropUnusedTextures() {
  std::erase_if(textures_, [](auto& entry) {
    if (!entry.second.bitmap.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void FrameDrawer::SetClip(const Rect& r) {
  SDL_Rect clip = PixelRect(r);
  SDL_RenderSetClipRect(renderer_, &clip);
}

bool FrameDrawer::Draw(const FrameSnapshot& frame) {
  if (!Prepare(frame.width, frame.height)) return false;
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Starts from opaque black, so parts that no pass covers do not show the previous frame.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawPass& pass : frame.passes) DrawOnePass(frame, pass);
  // Comes after the passes, since the snapshot's commands keep their bitmaps alive while they are
  // drawn.
  DropUnusedTextures();
  drawn_ = true;
  return true;
}

void FrameDrawer::DrawOnePass(const FrameSnapshot& frame, const DrawPass& pass) {
  // The part of the viewport inside the frame; it also limits the commands drawn directly.
  Rect vp = Intersect(pass.viewport, Rect{0, 0, float(width_), float(height_)});
  if (Empty(vp)) return;
  if (pass.clear) {
    SetClip(vp);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color32& c = pass.clearColor;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r = PixelRect(vp);
    SDL_RenderFillRect(renderer_, &r);
  }
  // The coverage is worked out at most once a pass, and not at all when no command is masked. It
  // must be redone for the next pass, whose masks may differ.
  bool coverageReady = false;
  size_t end = pass.firstCommand + pass.commandCount;
  for (size_t i = pass.firstCommand; i < end;) {
    SpriteMaskInteraction mask = frame.commands[i].mask;
    if (mask == SpriteMaskInteraction::None) {
      DrawOne(frame, frame.commands[i], vp);
      ++i;
      continue;
    }
    if (!coverageReady) coverage_.Compute(vp, pass.masks);
    coverageReady = true;
    // Neighbours with the same interaction share one detour, which keeps the drawing order. For
    // None, Inside, Inside, Outside, the first is drawn directly, then come the ranges 1 to 3 and
    // 3 to 4, ends excluded.
    size_t j = i;
    while (j < end && frame.commands[j].mask == mask) ++j;
    DrawMasked(frame, pass, i, j);
    i = j;
  }
}

void FrameDrawer::DrawOne(const FrameSnapshot& frame, const DrawCommand& cmd, const Rect& limit) {
  // The limit is the pass's viewport, or the copied area when drawing into scratch_.
  Rect clip = cmd.clipped ? Intersect(limit, cmd.clip) : limit;
  if (Empty(clip) || cmd.indexCount == 0) return;
  SetClip(clip);
  SDL_Texture* texture = nullptr;
  if (cmd.texture) {
    texture = TextureFor(cmd.texture);
    if (!texture) return;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It is set for each command because commands with different modes can share a cached texture.
    SDL_SetTextureBlendMode(texture, ToSdl(cmd.blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
  }
  // SDL counts indices from the pointer it is given, so a command's indices are relative to its
  // firstVertex.
  const ScreenVertex* v = &frame.vertices[cmd.firstVertex];
  constexpr int kStride = sizeof(ScreenVertex);
  // Position, colour and texture coordinates are interleaved in ScreenVertex, so all three step by
  // the same stride.
  SDL_RenderGeometryRaw(renderer_, texture, &v->x, kStride,
                        reinterpret_cast<const SDL_Color*>(&v->color), kStride, &v->u, kStride,
                        int(cmd.vertexCount), &frame.indices[cmd.firstIndex], int(cmd.indexCount),
                        sizeof(uint32_t));
}

// Draws the commands from first up to, not including, last, which must share one mask interaction.
// Only pixels in the run's bounds, the viewport and the frame are copied, to keep both copies
// small.
void FrameDrawer::DrawMasked(const FrameSnapshot& frame, const DrawPass& pass, size_t first,
                             size_t last) {
  bool inside = frame.commands[first].mask == SpriteMaskInteraction::VisibleInsideMask;
  Rect bounds;
  for (size_t i = first; i < last; ++i) bounds = Union(bounds, frame.commands[i].bounds);
  Rect region = Intersect(bounds, pass.viewport);
  region = Intersect(region, Rect{0, 0, float(width_), float(height_)});
  if (inside) {
    // Nothing outside the masks' bounds can show here, so the area shrinks further. For commands
    // visible outside the masks it cannot.
    MaskCoverage::Span b = coverage_.insideBounds();
    region = Intersect(region, Rect{float(b.x), float(b.y), float(b.w), float(b.h)});
  }
  SDL_Rect area = PixelRect(region);
  if (area.w <= 0 || area.h <= 0) return;
  // Drawing is limited to the same whole pixels that are copied, so no command lands on stale
  // parts of scratch_.
  Rect pixels{float(area.x), float(area.y), float(area.w), float(area.h)};
  // What is under the masked renderers, so that they blend over the real picture.
  SDL_SetRenderTarget(renderer_, scratch_);
  SDL_RenderSetClipRect(renderer_, &area);
  // Copies the pixels as they are; blending would mix in what scratch_ held before.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, frame_, &area, &area);
  for (size_t i = first; i < last; ++i) DrawOne(frame, frame.commands[i], pixels);
  // The target must change back before scratch_ is copied, since a texture cannot be its own
  // source.
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
  for (const MaskCoverage::Span& s : inside ? coverage_.inside() : coverage_.outside()) {
    SDL_Rect span{s.x, s.y, s.w, s.h}, cut;
    // A span from 10 to 30 in an area from 20 to 50 is cut to 20 to 30; spans that miss the area
    // are skipped.
    if (!SDL_IntersectRect(&span, &area, &cut)) continue;
    SDL_RenderCopy(renderer_, scratch_, &cut, &cut);
  }
}

void FrameDrawer::Present() {
  if (!window_ || !renderer_ || !frame_) return;
  // A null target is the window itself.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  // Null rectangles mean the whole of both, so a frame of another size is stretched to the window.
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

std::shared_ptr<Bitmap> FrameDrawer::ReadFrame() {
  // Null until a Draw has succeeded, and again after Release or a failed change of size.
  if (!drawn_ || !frame_) return nullptr;
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  auto bitmap = std::make_shared<Bitmap>(width_, height_);
  // SDL converts from the target's format to the bitmap's byte order; the rows are packed, so the
  // pitch is width * 4.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap->pixels().data(),
                           width_ * 4) != 0) {
    Log::Errorf("The frame could not be read back: {}", SDL_GetError());
    return nullptr;
  }
  return bitmap;
}

}  // namespace velbrook::engine
