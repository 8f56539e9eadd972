#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/app/InputScript.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace velbrook::test {
namespace {

// Scripts may give positions in world units; the main camera turns them into pixels when the
// frame is replayed.
TEST(InputScriptWorld, WorldPositionsAreSeenThroughTheMainCamera) {
  TestWorld w;
  GameObject& camera = w.Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({1, 0, -10});
  camera.AddComponent<Camera>().orthographicSize = 5;

  std::string file = w.dataDir() + "/script.json";
  std::ofstream(file) << R"({ "events": [
      { "frame": 3, "type": "mouseDown", "button": 0, "world": [2, 2.5] } ] })";
  std::string error;
  auto script = InputScript::Load(file, error);
  ASSERT_TRUE(script) << error;
  auto events = script->EventsAt(3);
  ASSERT_EQ(events.size(), 1u);
  // 72 pixels per unit on a 720 pixel high screen; the camera looks at x 1.
  EXPECT_NEAR(events[0].position.x, 640 + 72, 1e-3);
  EXPECT_NEAR(events[0].position.y, 360 + 2.5f * 72, 1e-3);
}

}  // namespace
}  // namespace velbrook::test
