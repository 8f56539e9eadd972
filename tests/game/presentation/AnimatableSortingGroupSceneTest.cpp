#include <gtest/gtest.h>

#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "game/presentation/AnimatableSortingGroup.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

struct SortingCase {
  float order;
  int layerNumber;
  int sortingOrder;
  const char* layer;
};

class AnimatableSortingGroupSceneTest : public ::testing::TestWithParam<SortingCase> {};

// The project's sorting layers are Background, Default, Foreground and UI. An animated order is
// cut to a whole number; a layer number past the last picks the last; below 0 keeps the layer.
TEST_P(AnimatableSortingGroupSceneTest, AnimatedValuesReachTheSortingGroup) {
  GameTestWorld w;
  GameObject& butterfly = w.Create("Butterfly");
  auto& group = butterfly.AddComponent<SortingGroup>();
  group.sortingLayerName = "Background";
  auto& animatable = butterfly.AddComponent<AnimatableSortingGroup>();
  w.RunFrames(1);
  animatable.orderInLayer = GetParam().order;
  animatable.sortingLayerNumber = GetParam().layerNumber;
  w.RunFrames(1);
  EXPECT_EQ(group.sortingOrder, GetParam().sortingOrder);
  EXPECT_EQ(group.sortingLayerName, GetParam().layer);
}

INSTANTIATE_TEST_SUITE_P(Values, AnimatableSortingGroupSceneTest,
                         ::testing::Values(SortingCase{3.7f, -1, 3, "Background"},
                                           SortingCase{-2.5f, 2, -2, "Foreground"},
                                           SortingCase{0, 0, 0, "Background"},
                                           SortingCase{4, 9, 4, "UI"}));

// Until an animation moves it, the group keeps the order it was authored with.
TEST(AnimatableSortingGroupSceneTest, TheAuthoredOrderStaysUntilAnimated) {
  GameTestWorld w;
  GameObject& butterfly = w.Create("Butterfly");
  auto& group = butterfly.AddComponent<SortingGroup>();
  group.sortingOrder = 6;
  butterfly.AddComponent<AnimatableSortingGroup>();
  w.RunFrames(3);
  EXPECT_EQ(group.sortingOrder, 6);
  EXPECT_EQ(group.sortingLayerName, "Default");
}

}  // namespace
}  // namespace velbrook::hoistling
