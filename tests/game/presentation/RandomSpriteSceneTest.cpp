/*
 * Checks which sprite a RandomSprite puts on its renderer, by spawning props and reading the
 * sprite after their first frame. One test counts the picks over many props and compares the
 * shares with the weights. The other gives lists with nothing usable in them and expects the
 * renderer's sprite to stay.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/RandomSprite.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Makes a new prop on each call and leaves it in the world. The original sprite and the entries
// are set before the frame runs, because the pick happens in it.
std::shared_ptr<Sprite> Shown(GameTestWorld& w, const std::vector<SpriteEntry>& entries,
                              const std::shared_ptr<Sprite>& original) {
  GameObject& prop = w.Create("Prop");
  auto& renderer = prop.AddComponent<SpriteRenderer>();
  renderer.sprite = original;
  prop.AddComponent<RandomSprite>().sprites = entries;
  w.RunFrames(1);
  return renderer.sprite;
}

// Props of one kind share the weights: over many props each sprite's share follows its weight,
// and a zero-weight sprite between two others is never shown.
TEST(RandomSpriteSceneTest, EachPropShowsASpriteInProportionToItsWeight) {
  GameTestWorld w;
  // A fixed seed makes the draws the same on every run, so the shares below cannot fail by chance.
  Random::InitState(77);
  auto rose = std::make_shared<Sprite>();
  auto never = std::make_shared<Sprite>();
  auto daisy = std::make_shared<Sprite>();
  std::vector<SpriteEntry> entries{{rose, 3}, {never, 0}, {daisy, 1}};
  std::map<std::shared_ptr<Sprite>, int> counts;
  const int props = 400;
  for (int i = 0; i < props; ++i) ++counts[Shown(w, entries, nullptr)];
  EXPECT_EQ(counts[never], 0);
  EXPECT_EQ(counts[nullptr], 0);
  // The weights add up to 4, so the rose is due 3/4 of 400 props, or 300, give or take 24.
  EXPECT_NEAR(counts[rose] / double(props), 0.75, 0.06);
  EXPECT_NEAR(counts[daisy] / double(props), 0.25, 0.06);
}

TEST(RandomSpriteSceneTest, NothingToPickKeepsTheSpriteTheRendererHad) {
  GameTestWorld w;
  auto original = std::make_shared<Sprite>();
  EXPECT_EQ(Shown(w, {}, original), original);
  // An entry with a weight but no sprite must not blank the renderer.
  EXPECT_EQ(Shown(w, {{nullptr, 1}}, original), original);
}

}  // namespace
}  // namespace velbrook::hoistling
