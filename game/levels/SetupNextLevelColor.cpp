/*
 * Works in two steps: OnStart stores the next level's sky colour and the main camera, and
 * ChangeMainColor applies the one to the other when called.
 */
#include "game/levels/SetupNextLevelColor.h"

#include "engine/core/loop/Scene.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelDataLookup.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
const Color kNoColor{0, 0, 0, 1};
constexpr float kSameColor = 1e-10f;

float SquaredDistance(const Color& a, const Color& b) {
  float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
}  // namespace

void SetupNextLevelColor::Describe(TypeDescriber<SetupNextLevelColor>& d) {
  d.Base<Behaviour>().Method("ChangeMainColor", &SetupNextLevelColor::ChangeMainColor);
}

void SetupNextLevelColor::OnStart() {
  Scene* scene = gameObject().scene();
  LevelDataLookup data = LevelDataLookup::ForScene(scene ? scene->name() : "");
  nextLevelColor = data.nextLevel ? data.nextLevel->skyColor : kNoColor;
  mainCam = Camera::main();
}

void SetupNextLevelColor::ChangeMainColor() {
  // Compares squared distances, so the limit of 1e-10 means a distance of 1e-5; a change of 0.001
  // in one channel gives 1e-6 and counts as a real colour. A sky that is itself opaque black is
  // treated as missing.
  if (SquaredDistance(nextLevelColor, kNoColor) < kSameColor) return;
  if (Camera* cam = mainCam.get()) cam->backgroundColor = nextLevelColor;
}

}  // namespace velbrook::hoistling
