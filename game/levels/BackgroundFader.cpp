/*
 * Moves the sky sprite's colour towards a target by a fraction of the remaining distance each
 * frame, so the fade starts fast and eases out.
 */
#include "game/levels/BackgroundFader.h"

#include <algorithm>

#include "engine/core/files/Log.h"
#include "engine/core/loop/Clock.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Compared with a squared distance, so it stands for a distance of 1e-5 between two colours.
constexpr float kSameColor = 1e-10f;
constexpr float kFadeRate = 2;

float SquaredDistance(const Color& a, const Color& b) {
  float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void BackgroundFader::Describe(TypeDescriber<BackgroundFader>& d) {
  d.Base<Behaviour>()
      .Field("backgroundSky", &BackgroundFader::backgroundSky)
      .Field("newColorForSky", &BackgroundFader::newColorForSky)
      .Method("FadeColor", &BackgroundFader::FadeColor);
}

void BackgroundFader::FadeColor() {
  Log::Info("fading color");
  if (SpriteRenderer* sky = backgroundSky.get()) currentColor = sky->color;
  newColor = newColorForSky.ToColor();
  initialized = true;
}

void BackgroundFader::OnUpdate() {
  SpriteRenderer* sky = backgroundSky.get();
  if (!initialized || !sky || SquaredDistance(currentColor, newColor) < kSameColor) return;
  const Color c = sky->color;
  // Taken before the step, so the check above sees the colour as it was one frame earlier.
  currentColor = c;
  // A 0.1 s frame covers 0.2 of the way left; the clamp makes frames of 0.5 s or more land on the
  // target instead of overshooting.
  const float t = std::clamp(kFadeRate * Time::deltaTime(), 0.0f, 1.0f);
  lerpedColor = {c.r + (newColor.r - c.r) * t, c.g + (newColor.g - c.g) * t,
                 c.b + (newColor.b - c.b) * t, c.a + (newColor.a - c.a) * t};
  sky->color = lerpedColor;
}

}  // namespace velbrook::hoistling
