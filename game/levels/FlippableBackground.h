#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/levels/FlippableLevelObject.h"

namespace velbrook::engine {
class SpriteRenderer;
}

namespace velbrook::hoistling {

enum class SkyFlipType { NORMAL = 0, FADE = 1, INSTANT = 2 };
VELBROOK_ENUM(SkyFlipType, NORMAL, FADE, INSTANT)

// The level's scenery: background and foreground pieces rise into place, and the sky comes in
// at once, fades in, or stays as it is.
class FlippableBackground : public FlippableLevelObject {
 public:
  static constexpr float kForegroundYMargin = 40;
  static constexpr int kSkySortingOrder = -20;

  SkyFlipType skyFlipType = SkyFlipType::NORMAL;
  Ref<SpriteRenderer> backgroundSky;
  std::vector<Ref<Transform>> backgroundEnvironment;
  std::vector<Ref<Transform>> foregroundEnvironment;
  float extraYMargin = 60;
  // World positions when standing, by element.
  std::vector<Vector3> backgroundPositions;
  std::vector<Vector3> foregroundPositions;
  // The sky's authored colour.
  Color skyColor;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(TypeDescriber<FlippableBackground>& d);

 private:
  // Records the standing positions; when the level flips in, lowers each element by `drop`.
  void Record(const std::vector<Ref<Transform>>& elements, std::vector<Vector3>& positions,
              float drop, const char* fieldName);
  void StartSky();
};

}  // namespace velbrook::hoistling
