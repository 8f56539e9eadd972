#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRasteriser.h"

namespace velbrook::engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
VELBROOK_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)
enum class FontStyle { Normal, Bold };
VELBROOK_ENUM(FontStyle, Normal, Bold)
enum class HorizontalWrapMode { Wrap, Overflow };
VELBROOK_ENUM(HorizontalWrapMode, Wrap, Overflow)

// A label in its rectangle: font size in canvas units, aligned and (by default) wrapped at the
// rectangle's width. Rendered at the canvas's pixel scale and kept until text, size, style,
// alignment or width change.
class Text : public Graphic {
 public:
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  void EmitGraphic(MeshBuilder& out, float alpha, float canvasScale) override;
  static void Describe(TypeDescriber<Text>& d);

 private:
  std::string text_;
  TextRasteriser::Request request_;
  TextRasteriser::Request cachedRequest_;
  std::shared_ptr<Bitmap> cached_;
};

}  // namespace velbrook::engine
