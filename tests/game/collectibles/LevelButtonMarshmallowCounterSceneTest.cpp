/*
 * Checks the marshmallow counter on a level button: picked over total when the level is unlocked
 * and has marshmallows, hidden otherwise. One marshmallow is saved before the button is set up,
 * and SetLevel then decides both the text and whether its object is active.
 */
#include "game/collectibles/LevelButtonMarshmallowCounter.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {
namespace {

// A text of "-" is the placeholder the test puts in first, so expecting it means SetLevel left the
// text alone.
struct CounterCase {
  const char* level;
  bool locked;
  bool shown;
  const char* text;
};

class MarshmallowCounterTest : public ::testing::TestWithParam<CounterCase> {};

// E05_008_TransportMouse has three marshmallow keys (no suffix, "2", "3"); the second is picked.
TEST_P(MarshmallowCounterTest, ShowsPickedOverTotalForAnUnlockedLevelWithMarshmallows) {
  test::GameTestWorld w;
  GameProgressManager::SaveMarshmallow({0, 5, "E05_008_TransportMouse2"});
  auto& text = w.CreateWith<engine::Text>("Counter");
  text.SetText("-");
  auto& counter = w.CreateWith<LevelButtonMarshmallowCounter>("LevelButton");
  counter.CounterText = &text;
  w.RunFrames(1);
  counter.SetLevel(GetParam().level, GetParam().locked);
  EXPECT_EQ(text.gameObject().activeSelf(), GetParam().shown);
  EXPECT_EQ(text.text(), GetParam().text);
}

// The locked case repeats the level that gives "1/3", so the lock alone accounts for the hidden
// counter.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarshmallowCounterTest,
    ::testing::Values(CounterCase{"E05_008_TransportMouse", false, true, "1/3"},
                      CounterCase{"E05_003_TeamWork", false, true, "0/1"},
                      CounterCase{"E05_008_TransportMouse", true, false, "-"},
                      CounterCase{"E01_001_MouseGoesHome", false, false, "-"}));

}  // namespace
}  // namespace velbrook::hoistling
