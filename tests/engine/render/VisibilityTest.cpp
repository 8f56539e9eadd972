/*
 * Moves, disables or masks out a renderer and checks isVisible() and the notifications its object
 * receives. A probe component on the same object records the callbacks in order, so a missing or
 * repeated one shows up in the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace velbrook::test {
namespace {

class VisibilityProbe : public Behaviour {
 public:
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

TEST(Visibility, NotifiesWhenARendererEntersAndLeavesEveryView) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  auto& probe = g.AddComponent<VisibilityProbe>();
  w.RunFrames(2);
  EXPECT_TRUE(r.isVisible());
  // Two frames in view give one entry: the callback marks a change, not a visible frame.
  EXPECT_EQ(probe.heard, std::vector<std::string>{"visible"});
  // Half a unit past the right edge (8.9 units) is still partly seen; two units past is not.
  g.transform().SetPosition({9.3f, 0, 0});
  // The square now spans 8.8 to 9.8 units, and the edge is at 640 / 72 = 8.89.
  w.RunFrames(1);
  EXPECT_EQ(probe.heard.size(), 1u);
  g.transform().SetPosition({11, 0, 0});
  w.RunFrames(2);
  EXPECT_FALSE(r.isVisible());
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"visible", "invisible"}));
}

TEST(Visibility, DisablingAVisibleRendererMakesItInvisible) {
  TestWorld w;
  MainCamera(w);
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  auto& probe = g.AddComponent<VisibilityProbe>();
  w.RunFrames(1);
  r.SetEnabled(false);
  // SetEnabled notifies at once, before another frame runs, and the next frame must not repeat it.
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"visible", "invisible"}));
  w.RunFrames(1);
  EXPECT_EQ(probe.heard.size(), 2u);
}

TEST(Visibility, ACameraThatDoesNotSeeTheLayerDoesNotCount) {
  TestWorld w;
  Camera& c = MainCamera(w);
  c.cullingMask = LayerMask::GetMask({"UI"});
  GameObject& g = w.Create("Thing");
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = SolidSprite({255, 255, 255, 255});
  // The sprite is at the origin, in the middle of the view, so only the mask can hide it.
  w.RunFrames(1);
  EXPECT_FALSE(r.isVisible());
}

}  // namespace
}  // namespace velbrook::test
