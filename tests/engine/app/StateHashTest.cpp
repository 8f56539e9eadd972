/*
 * Spoils one part of a child's pose per case, with a NaN or an infinity, and checks that
 * StateHash::NonFinite then lists the path of that child alone.
 */
#include "engine/app/StateHash.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/object/GameObject.h"
#include "tests/support/TestWorld.h"

namespace velbrook::engine {
namespace {

using test::TestWorld;

TEST(StateHash, NonFiniteNamesEveryObjectWhosePoseBroke) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::function<void(Transform&)> breakIt;
  };
  const Case cases[] = {
      {"Position",
       [](Transform& t) {
         t.SetLocalPosition({0, kNan, 0});
       }},
      {"Scale",
       [](Transform& t) {
         t.SetLocalScale({1, 1, kInf});
       }},
      {"Rotation",
       [](Transform& t) {
         t.SetLocalRotation({kNan, 0, 0, 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    GameObject& root = w.Create("Root");
    // The comparison at the end is with the whole list, so a report of this healthy sibling or of
    // the parent would fail the case too.
    w.Create("Fine", &root);
    GameObject& broken = w.Create(c.name, &root);
    // An empty list beforehand shows that the entry found later comes from breakIt.
    EXPECT_TRUE(StateHash::NonFinite().empty());
    c.breakIt(broken.transform());
    EXPECT_EQ(StateHash::NonFinite(), std::vector<std::string>{broken.Path()});
  }
}

}  // namespace
}  // namespace velbrook::engine
