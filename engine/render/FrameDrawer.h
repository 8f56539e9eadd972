#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaskCoverage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace velbrook::engine {

// Turns a frame snapshot into pixels with SDL's renderer: the window's (hardware) renderer
// when there is a window, else the software renderer on a surface. Both draw the same
// commands into an offscreen frame, which the window shows and screenshots read back.
//
// Masked renderers are drawn into a copy of the frame and copied back only through the
// rectangles the masks cover (or do not cover), so masking is exact to the pixel and needs no
// stencil or custom blending, which the software renderer lacks.
class FrameDrawer {
 public:
  FrameDrawer();
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Null: draw in software.
  void UseWindow(SDL_Window* window);
  bool hasWindow() const { return window_ != nullptr; }
  bool Draw(const FrameSnapshot& frame);
  void Present();
  // The last drawn frame; null when nothing was drawn.
  std::shared_ptr<Bitmap> ReadFrame();

 private:
  bool Prepare(int width, int height);
  void Release();
  void ReleaseTargets();
  SDL_Texture* TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
  void DropUnusedTextures();
  void DrawOnePass(const FrameSnapshot& frame, const DrawPass& pass);
  void DrawOne(const FrameSnapshot& frame, const DrawCommand& cmd, const Rect& limit);
  void DrawMasked(const FrameSnapshot& frame, const DrawPass& pass, size_t first, size_t last);
  void SetClip(const Rect& r);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* scratch_ = nullptr;
  int width_ = 0, height_ = 0;
  bool drawn_ = false;
  struct CachedTexture {
    SDL_Texture* texture;
    std::weak_ptr<const Bitmap> bitmap;
  };
  std::unordered_map<uint64_t, CachedTexture> textures_;
  MaskCoverage coverage_;
};

}  // namespace velbrook::engine
