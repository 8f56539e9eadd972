/*
 * Turns a sprite or plain colour into triangles. DrawRect fits the rectangle to the sprite's
 * aspect if asked, and EmitGraphic then adds either one quad, cut down for linear fills, or a fan
 * through EmitRadial. Both go through Corner, which derives position and texture coordinate from
 * the same local point, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace velbrook::engine {

void Image::Describe(TypeDescriber<Image>& d) {
  d.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
  float spriteAspect = sprite->rect.width / sprite->rect.height;
  float rectAspect = r.width / r.height;
  Vector2 centre = r.center();
  // A sprite wider than the rectangle keeps the full width: 200x100 in a 100x100 rectangle has
  // aspect 2 against 1, so the height becomes 50, centred. Otherwise the height is kept and the
  // width shrinks.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    return {r.x, centre.y - h * 0.5f, r.width, h};
  }
  float w = r.height * spriteAspect;
  return {centre.x - w * 0.5f, r.y, w, r.height};
}

// A vertex at a local point of the drawn rectangle, with the matching texture coordinate.
uint32_t Image::Corner(MeshBuilder& out, Rect r, Vector2 local, Color32 c) {
  Vector4 uv = sprite ? sprite->uvEdges() : Vector4(0, 1, 0, 1);
  float s = r.width > 0 ? (local.x - r.x) / r.width : 0;
  float t = r.height > 0 ? (local.y - r.y) / r.height : 0;
  // The vertical coordinate runs from uv.w at the bottom edge to uv.z at the top, so without a
  // sprite the bottom gets 1 and the top 0.
  Vector2 texture{uv.x + (uv.y - uv.x) * s, uv.w + (uv.z - uv.w) * t};
  return out.AddVertex(rectTransform().TransformPoint({local.x, local.y, 0}), texture, c);
}

void Image::EmitGraphic(MeshBuilder& out, float alpha, float) {
  Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return;
  float amount = type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;
  out.Begin(sprite ? std::shared_ptr<const Bitmap>(sprite->texture) : Bitmap::White());
  Color32 c = DrawColor(alpha);
  // A full radial fill skips the fan and falls through to the plain quad, which covers the same
  // area.
  if (type == ImageType::Filled && fillMethod == FillMethod::Radial360 && amount < 1) {
    EmitRadial(out, r, amount, c);
    return;
  }
  Rect part = r;
  if (type == ImageType::Filled && fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    // Origin 1 holds the far edge in place: at x = 0, width 100 and amount 0.3, the part starts at
    // 70.
    if (fillOrigin == 1) part.x = r.xMax() - part.width;
  } else if (type == ImageType::Filled && fillMethod == FillMethod::Vertical) {
    part.height = r.height * amount;
    if (fillOrigin == 1) part.y = r.yMax() - part.height;
  }
  // Corner gets the whole rectangle r, not the part, so that a quarter fill from the left uses
  // only the first quarter of the texture.
  uint32_t a = Corner(out, r, {part.x, part.y}, c);
  uint32_t b = Corner(out, r, {part.xMax(), part.y}, c);
  uint32_t d = Corner(out, r, {part.xMax(), part.yMax()}, c);
  uint32_t e = Corner(out, r, {part.x, part.yMax()}, c);
  out.AddQuad(a, b, d, e);
}

// A fan from the centre over the swept part of the rectangle's edge.
void Image::EmitRadial(MeshBuilder& out, Rect r, float amount, Color32 c) {
  // Angles are in degrees, counterclockwise from the right, and listed in the order of fillOrigin.
  // Values outside 0..3 are clamped to keep the index in range.
  constexpr float kStartAngles[4] = {-90, 0, 90, 180};
  float start = kStartAngles[std::clamp(fillOrigin, 0, 3)];
  // A negative sweep runs clockwise: amount 0.25 from the bottom goes from -90 to -180, which is
  // the left side.
  float sweep = 360 * amount * (fillClockwise ? -1.0f : 1.0f);
  Vector2 centre = r.center();
  Vector2 half{r.width * 0.5f, r.height * 0.5f};
  auto edgePoint = [&](float degrees) {
    float a = degrees * math::kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // The direction is stretched until it meets the nearer side. With half sizes 50 and 25 at 45
    // degrees the distances are about 70.7 and 35.4, so the point is (25, 25). A component near
    // zero gets a huge distance in place of a division by zero.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return centre + d * std::min(tx, ty);
  };
  // The corners the sweep passes, in sweep order, between its two ends.
  std::vector<float> angles{start};
  float cornerAngles[4];
  for (int i = 0; i < 4; ++i) {
    Vector2 corner{i == 0 || i == 3 ? half.x : -half.x, i < 2 ? half.y : -half.y};
    cornerAngles[i] = std::atan2(corner.y, corner.x) * math::kRad2Deg;
  }
  std::vector<float> passed;
  for (float corner : cornerAngles) {
    // atan2 stays within -180..180 while the sweep can run beyond, so each corner is tried at
    // several full turns. With start -90 and sweep -180, the corner at 135 matches as -225, three
    // quarters of the way.
    for (int turn = -2; turn <= 2; ++turn) {
      float a = corner + 360.0f * float(turn);
      float along = (a - start) / sweep;
      // The ends are left out because they are added separately; a corner there would give a
      // triangle without area. The sweep is never zero, as EmitGraphic returns early for an empty
      // fill.
      if (along > 0 && along < 1) passed.push_back(a);
    }
  }
  // Sorting by the fraction of the sweep gives the right order in both directions.
  std::sort(passed.begin(), passed.end(),
            [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
  angles.insert(angles.end(), passed.begin(), passed.end());
  angles.push_back(start + sweep);
  uint32_t hub = Corner(out, r, centre, c);
  uint32_t previous = Corner(out, r, edgePoint(angles[0]), c);
  for (size_t i = 1; i < angles.size(); ++i) {
    uint32_t next = Corner(out, r, edgePoint(angles[i]), c);
    out.AddTriangle(hub, previous, next);
    previous = next;
  }
}

}  // namespace velbrook::engine
