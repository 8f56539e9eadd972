#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/RandomColor.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Every balloon gets a bright, strong colour of its own, a little see-through: saturation from
// 0.5, value from 0.8, alpha in the component's range, and hues all round the wheel.
TEST(RandomColorSceneTest, EachSpriteGetsABrightColourOfItsOwn) {
  GameTestWorld w;
  Random::InitState(5);
  std::set<int> hueSixths;
  for (int i = 0; i < 120; ++i) {
    GameObject& balloon = w.Create("Balloon");
    auto& sprite = balloon.AddComponent<SpriteRenderer>();
    balloon.AddComponent<RandomColor>();
    w.RunFrames(1);
    Color c = sprite.color;
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    EXPECT_GE(max, 0.8f - 1e-4f);
    EXPECT_GE((max - min) / max, 0.5f - 1e-4f);
    EXPECT_GE(c.a, 0.93f - 1e-6f);
    EXPECT_LE(c.a, 0.96f + 1e-6f);
    float hue = 0;
    if (max == c.r)
      hue = std::fmod((c.g - c.b) / (max - min) + 6, 6.0f);
    else if (max == c.g)
      hue = (c.b - c.r) / (max - min) + 2;
    else
      hue = (c.r - c.g) / (max - min) + 4;
    hueSixths.insert(int(hue) % 6);
  }
  EXPECT_EQ(hueSixths.size(), 6u) << "reds, yellows, greens, cyans, blues and purples all come";
}

// The butterfly names the renderer of its wings, on a child.
TEST(RandomColorSceneTest, ANamedRendererElsewhereIsTheOneTinted) {
  GameTestWorld w;
  GameObject& flight = w.Create("Flight");
  auto& own = flight.AddComponent<SpriteRenderer>();
  GameObject& body = w.Create("Body", &flight);
  auto& wings = body.AddComponent<SpriteRenderer>();
  auto& tint = flight.AddComponent<RandomColor>();
  tint.spriteRenderer = &wings;
  tint.minAplha = tint.maxAlpha = 1;
  w.RunFrames(1);
  EXPECT_EQ(own.color, Color::White());
  EXPECT_NE(wings.color, Color::White());
  EXPECT_FLOAT_EQ(wings.color.a, 1);
}

}  // namespace
}  // namespace velbrook::hoistling
