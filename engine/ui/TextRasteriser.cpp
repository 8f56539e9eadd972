/*
 * Renders a request's text as a white RGBA bitmap through SDL_ttf. Render takes the font for the
 * requested weight and size from a cache that Font fills on first use, which is also where the
 * library starts. It then draws into an SDL surface, converts that to byte-order RGBA and copies
 * it out. Null comes back for empty text, a size of zero or less, or a failed step.
 */
#include "engine/ui/TextRasteriser.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/core/files/Log.h"

namespace velbrook::engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kMaxPixelSize = 512;

// Fonts stay open for the whole process and are closed, with the library, at its end.
struct FontCache {
  std::map<std::pair<bool, int>, TTF_Font*> fonts;
  ~FontCache() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
  }
};

TTF_Font* Font(bool bold, int size) {
  static FontCache cache;
  auto& fonts = cache.fonts;
  // Shared by both failure paths, so one message is logged however often drawing is retried.
  // Failures are not cached: the next call tries again.
  static bool failed = false;
  auto key = std::make_pair(bold, size);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!failed) Log::Errorf("Text cannot be drawn: {}", TTF_GetError());
    failed = true;
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(TextRasteriser::FontFile(bold).c_str(), size);
  if (!font) {
    if (!failed) Log::Errorf("Text cannot be drawn, the font is missing: {}", TTF_GetError());
    failed = true;
    return nullptr;
  }
  fonts[key] = font;
  return font;
}

int ToTtfAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::string TextRasteriser::FontFile(bool bold) {
  return std::string(kFontFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

std::shared_ptr<Bitmap> TextRasteriser::Render(const Request& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  // Sizes above the limit share one cache entry: 600 and 700 both open the font at 512.
  TTF_Font* font = Font(request.bold, std::min(request.pixelSize, kMaxPixelSize));
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, ToTtfAlign(request.alignment));
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white,
                                                         std::max(0, request.wrapWidth));
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Row by row, because a surface's pitch may be wider than its pixels, while the bitmap's rows
    // are packed at w * 4 bytes.
    std::copy_n(src + size_t(y) * rgba->pitch, size_t(rgba->w) * 4,
                bitmap->pixels().data() + size_t(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

}  // namespace velbrook::engine
