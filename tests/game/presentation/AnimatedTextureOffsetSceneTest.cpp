#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/AnimatedTextureOffset.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

struct Case {
  float jointScale;
  // Index of the sprite shown afterwards; -1 for the one the renderer had.
  int shown;
};

class AnimatedTextureOffsetSceneTest : public ::testing::TestWithParam<Case> {};

// The joint's x scale, truncated towards zero, picks the sprite; scales that name no sprite
// leave the renderer as it was.
TEST_P(AnimatedTextureOffsetSceneTest, TheJointScalePicksTheSprite) {
  GameTestWorld w;
  GameObject& rig = w.Create("Rig");
  GameObject& joint = w.Create("Joint", &rig);
  GameObject& face = w.Create("Face", &rig);
  auto& renderer = face.AddComponent<SpriteRenderer>();
  auto original = std::make_shared<Sprite>();
  renderer.sprite = original;
  auto& offset = rig.AddComponent<AnimatedTextureOffset>();
  OffsetGroup group;
  group.controlJoint = &joint.transform();
  group.renderers.push_back(&renderer);
  for (int i = 0; i < 3; ++i) group.sprites.push_back(std::make_shared<Sprite>());
  offset.offsetGroups.push_back(group);

  joint.transform().SetLocalScale({GetParam().jointScale, 1, 1});
  w.RunFrames(1);
  const auto& sprites = offset.offsetGroups[0].sprites;
  EXPECT_EQ(renderer.sprite, GetParam().shown < 0 ? original : sprites[size_t(GetParam().shown)]);
}

INSTANTIATE_TEST_SUITE_P(Scales, AnimatedTextureOffsetSceneTest,
                         ::testing::Values(Case{2.7f, 2}, Case{0.4f, 0}, Case{-0.5f, 0},
                                           Case{-1, -1}, Case{3, -1}, Case{7.2f, -1}));

}  // namespace
}  // namespace velbrook::hoistling
