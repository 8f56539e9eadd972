#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace velbrook::engine {

enum class TextAlignment { Left, Center, Right };

// Turns text into white pixels with SDL_ttf and the DejaVu fonts. Fonts open once per size.
class TextRasteriser {
 public:
  struct Request {
    std::string text;
    int pixelSize = 14;
    bool bold = false;
    // 0: no wrapping.
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
    bool operator==(const Request&) const = default;
  };

  // Null for empty text or when no font can be opened (logged once).
  static std::shared_ptr<Bitmap> Render(const Request& request);
  static std::string FontFile(bool bold);
};

}  // namespace velbrook::engine
