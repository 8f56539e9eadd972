/*
 * Loads a fixture scene and checks that the control state written in its data reaches each listed
 * object, read back through the IControlState interface instead of the concrete probe type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object/Behaviour.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"
#include "engine/core/reflection/Registrar.h"
#include "tests/support/ControlStateProbe.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {
// Given to the world as a module, so the probe type is registered before the scene that uses it is
// loaded.
void RegisterControlStateProbe(engine::Registrar& r) {
  r.Type<ControlStateProbe>();
}

struct StateCase {
  const char* object;
  int value;
};

TEST(ControlStateSceneTest, SceneDataSetsStatesByNameOrNumberThroughTheInterface) {
  test::GameTestWorld world{test::TestWorldOptions{.modules = {RegisterControlStateProbe}}};
  ASSERT_NE(world.LoadFixtureScene("input/control_states"), nullptr);
  // OnlyPhysics and Three must both end at 3, so a name and a number lead to the same state. Seven
  // lies above the other values here and must be kept as it is, neither refused nor clamped.
  const StateCase cases[] = {
      {"Normal", 0},
      {"Locked", 1},
      {"Cutscene", 2},
      {"OnlyPhysics", 3},
      {"LockedLimitedPhysics", 4},
      {"Three", 3},
      {"Seven", 7},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.object);
    GameObject* g = GameObject::Find(c.object);
    ASSERT_NE(g, nullptr);
    IControlState* controller = g->GetComponent<IControlState>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(static_cast<int>(controller->controlState()), c.value);
    // Loading applies the state once, through the setter.
    auto& probe = dynamic_cast<ControlStateProbe&>(*controller);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(probe.applied.size(), 1u);
    EXPECT_EQ(static_cast<int>(probe.applied[0]), c.value);
  }
}

}  // namespace
}  // namespace velbrook::hoistling
