#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {

// A 1-unit square sprite of one colour (100 pixels per unit).
inline std::shared_ptr<Sprite> SolidSprite(Color32 c, int pixels = 100) {
  auto bitmap = std::make_shared<Bitmap>(pixels, pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) bitmap->SetPixel(x, y, c);
  return Sprite::Create(bitmap, Rect{0, 0, float(pixels), float(pixels)}, {0.5f, 0.5f},
                        float(pixels));
}

// A disc of radius 0.5 units in a 1-unit square, clear outside.
inline std::shared_ptr<Sprite> DiscSprite(int pixels = 100) {
  auto bitmap = std::make_shared<Bitmap>(pixels, pixels);
  float r = pixels / 2.0f;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      bool in = dx * dx + dy * dy <= r * r;
      bitmap->SetPixel(x, y, {255, 255, 255, static_cast<unsigned char>(in ? 255 : 0)});
    }
  }
  return Sprite::Create(bitmap, Rect{0, 0, float(pixels), float(pixels)}, {0.5f, 0.5f},
                        float(pixels));
}

// An orthographic main camera at z = -10 showing 10 units of height (72 pixels per unit on a
// 1280x720 screen), centred on the origin.
inline Camera& MainCamera(TestWorld& w, Color background = {0, 0, 0, 1}) {
  GameObject& g = w.Create("Main Camera");
  g.SetTag("MainCamera");
  g.transform().SetPosition({0, 0, -10});
  Camera& c = g.AddComponent<Camera>();
  c.orthographicSize = 5;
  c.backgroundColor = background;
  return c;
}

// Reads the frame pixel at screen coordinates (origin at the bottom left).
inline Color32 PixelAt(const Bitmap& frame, int x, int y) {
  return frame.GetPixel(x, frame.height() - 1 - y);
}

inline std::shared_ptr<Bitmap> RenderFrame(TestWorld& w) {
  w.RunFrames(1);
  return w.engine().GetSystem<RenderSystem>()->ReadFrame();
}

}  // namespace velbrook::test
