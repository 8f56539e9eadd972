#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace velbrook::test {
namespace {

// A main camera and a canvas holding one button, in an engine of its own.
struct UiRun {
  TestWorld w;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  Button* button = nullptr;

  UiRun() {
    GameObject& cam = w.Create("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    canvas = &MakeCanvas(w);
    button = &MakeImage(w, "Button", canvas->gameObject(), {200, 100})
                  .gameObject()
                  .AddComponent<Button>();
    w.RunFrames(1);
  }

  void ExpectAlone() {
    w.engine().MakeCurrent();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{camera});
    std::vector<Canvas*> roots;
    Canvas::RootCanvases(roots);
    EXPECT_EQ(roots, std::vector<Canvas*>{canvas});
    EXPECT_EQ(Selectable::all(), std::vector<Selectable*>{button});
  }
};

TEST(EnginesSideBySide, NeitherSeesTheOthersCamerasCanvasesOrSelectables) {
  UiRun a;
  {
    UiRun b;
    a.ExpectAlone();
    b.ExpectAlone();
    // A click on the centre of each screen reaches that engine's button only.
    int clicksA = 0, clicksB = 0;
    a.button->onClick.AddListener([&] { ++clicksA; });
    b.button->onClick.AddListener([&] { ++clicksB; });
    a.w.Touch().Down(640, 360);
    a.w.RunFrames(1);
    a.w.Touch().Up(640, 360);
    a.w.RunFrames(1);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    b.w.RunFrames(2);
    EXPECT_EQ(clicksB, 0);
  }
  // The other engine gone, the first still has everything of its own.
  a.ExpectAlone();
  a.w.RunFrames(1);
  EXPECT_EQ(EventSystem::current(), a.w.engine().GetSystem<EventSystem>());
}

TEST(EnginesSideBySide, EachDrawsItsOwnRandomNumbers) {
  TestWorld a({.seed = 7});
  TestWorld b({.seed = 7});
  std::vector<float> drawnA, drawnB;
  for (int i = 0; i < 4; ++i) {
    a.engine().MakeCurrent();
    drawnA.push_back(Random::value());
    b.engine().MakeCurrent();
    drawnB.push_back(Random::value());
  }
  EXPECT_EQ(drawnA, drawnB);
}

}  // namespace
}  // namespace velbrook::test
