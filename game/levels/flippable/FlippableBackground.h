#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "game/levels/flippable/FlippableLevelObject.h"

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
  engine::Ref<engine::SpriteRenderer> backgroundSky;
  std::vector<engine::Ref<engine::Transform>> backgroundEnvironment;
  std::vector<engine::Ref<engine::Transform>> foregroundEnvironment;
  float extraYMargin = 60;
  // World positions when standing, by element.
  std::vector<engine::Vector3> backgroundPositions;
  std::vector<engine::Vector3> foregroundPositions;
  // The sky's authored colour.
  engine::Color skyColor;

  void Init() override;
  void FlipUp() override;
  void FlipDown() override;

  static void Describe(engine::TypeDescriber<FlippableBackground>& d);

 private:
  // Records the standing positions; when the level flips in, lowers each element by `drop`.
  void Record(const std::vector<engine::Ref<engine::Transform>>& elements,
              std::vector<engine::Vector3>& positions, float drop, const char* fieldName);
  void StartSky();
};

}  // namespace velbrook::hoistling
