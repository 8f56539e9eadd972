#include <gtest/gtest.h>

#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace velbrook::test {
namespace {

// A line anchored to the top edge of `list`, `height` tall, its pivot at `pivotY`.
RectTransform& Line(TestWorld& w, GameObject& list, const std::string& name, float height,
                    float pivotY = 0.5f) {
  RectTransform& rt = MakeRect(w, name, list, {300, height}, {25, 999});
  rt.SetAnchorMin({0, 1});
  rt.SetAnchorMax({0, 1});
  rt.SetPivot({0, pivotY});
  return rt;
}

// Lines of a log overlay: stacked from the top under the padding, hidden lines leave no gap,
// and a line moved to the end goes to the bottom.
TEST(VerticalLayoutGroup, StacksTheActiveLinesFromTheTopInSiblingOrder) {
  TestWorld w;
  Canvas& canvas = MakeCanvas(w);
  RectTransform& list = MakeRect(w, "Content", canvas.gameObject(), {300, 400});
  auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.paddingTop = 10;
  layout.spacing = 4;
  RectTransform& a = Line(w, list.gameObject(), "A", 30);
  RectTransform& b = Line(w, list.gameObject(), "B", 20, 1);
  RectTransform& c = Line(w, list.gameObject(), "C", 40, 0);
  w.RunFrames(1);
  EXPECT_EQ(a.anchoredPosition(), Vector2(25, -25));
  EXPECT_EQ(b.anchoredPosition(), Vector2(25, -44));
  EXPECT_EQ(c.anchoredPosition(), Vector2(25, -108));

  b.gameObject().SetActive(false);
  a.SetAsLastSibling();
  w.RunFrames(1);
  EXPECT_EQ(c.anchoredPosition(), Vector2(25, -50));
  EXPECT_EQ(a.anchoredPosition(), Vector2(25, -69));
}

}  // namespace
}  // namespace velbrook::test
