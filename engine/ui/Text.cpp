/*
 * Draws a string as one textured quad. Each EmitGraphic builds a request in device pixels, renders
 * it again only if it differs from the last, and places the block in the rectangle by the
 * alignment.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

void Text::Describe(TypeDescriber<Text>& d) {
  d.Base<Graphic>()
      .Property("text", &Text::text, &Text::SetText)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow);
}

void Text::EmitGraphic(MeshBuilder& out, float alpha, float canvasScale) {
  Rect r = rectTransform().rect();
  // The enum must run row by row from the top left, three to a row: value 5 is column 2, row 1, so
  // right and middle.
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // Filled in place: assigning the text into a kept buffer does not allocate each frame.
  TextRasteriser::Request& request = request_;
  request.text.assign(text_);
  request.pixelSize = int(std::lround(fontSize * canvasScale));
  request.bold = fontStyle == FontStyle::Bold;
  // 0 stands for no wrapping, hence at least 1 for a very narrow rectangle.
  request.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                          ? std::max(1, int(std::floor(r.width * canvasScale)))
                          : 0;
  request.alignment = static_cast<TextAlignment>(column);
  // Colour is not in the request, so tinting reuses the texture.
  if (!cached_ || !(request == cachedRequest_)) {
    cached_ = TextRasteriser::Render(request);
    cachedRequest_ = request;
  }
  if (!cached_ || canvasScale <= 0) return;
  // The rendered block in canvas units, placed in the rectangle by the alignment.
  float w = cached_->width() / canvasScale, h = cached_->height() / canvasScale;
  // With edges at -100 and 100 and a width of 60, x becomes -100, -30 or 40.
  float x = column == 0 ? r.x : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
  float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.y;
  Color32 c = DrawColor(alpha);
  out.Begin(cached_);
  const RectTransform& rt = rectTransform();
  // v is 1 at the bottom, as the image's first row is its top.
  uint32_t a = out.AddVertex(rt.TransformPoint({x, y, 0}), {0, 1}, c);
  uint32_t b = out.AddVertex(rt.TransformPoint({x + w, y, 0}), {1, 1}, c);
  uint32_t d = out.AddVertex(rt.TransformPoint({x + w, y + h, 0}), {1, 0}, c);
  uint32_t e = out.AddVertex(rt.TransformPoint({x, y + h, 0}), {0, 0}, c);
  out.AddQuad(a, b, d, e);
}

}  // namespace velbrook::engine
