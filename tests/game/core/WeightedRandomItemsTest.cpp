/*
 * Fills small weighted lists and checks what the random, no-repeat and in-order picks return, also
 * when items or the list itself are empty. The fixture seeds the generator and captures the log
 * for each test, so picks repeat from run to run and a warning can be told from silence. No-repeat
 * and in-order picks share one index, prevIndex, so the order of calls on a list matters. The
 * plain random pick is judged by its shares over many draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/files/Log.h"
#include "game/core/WeightedRandomItems.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using Item = std::shared_ptr<std::string>;
using Items = WeightedRandomItems<Item>;

Item Named(const std::string& name) {
  return std::make_shared<std::string>(name);
}

std::string NameOf(const Item& item) {
  return item ? *item : std::string("<none>");
}

// Shares of each pick over many draws from a fixed seed.
std::map<std::string, double> Shares(Items& items, int draws) {
  std::map<std::string, double> shares;
  // A name gets a key only once it is drawn, so a count of 0 in the tests means it never came up.
  for (int i = 0; i < draws; ++i) shares[NameOf(items.GetRandom())] += 1.0 / draws;
  return shares;
}

class WeightedRandomItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::InitState(1234);
    Log::StartCapture();
    // Several tests expect an empty log, so lines captured earlier must not carry over.
    Log::ClearCaptured();
  }
  void TearDown() override { Log::StopCapture(); }
};

TEST_F(WeightedRandomItemsTest, PicksInProportionToWeightAndNeverAZeroWeightInTheMiddle) {
  Items items;
  items.AddEntry(Named("a"), 1);
  items.AddEntry(Named("b"), 0);
  items.AddEntry(Named("c"), 3);
  EXPECT_DOUBLE_EQ(items.accumulatedWeight, 4);

  auto shares = Shares(items, 20000);
  // A share of 0.25 over 20000 draws has a standard deviation of about 0.003, so 0.02 leaves room
  // for chance but not for a wrong weight.
  EXPECT_NEAR(shares["a"], 0.25, 0.02);
  EXPECT_NEAR(shares["c"], 0.75, 0.02);
  EXPECT_EQ(shares.count("b"), 0u);
  EXPECT_EQ(shares.count("<none>"), 0u);
}

// Of the total of 4, "a" keeps 1, while "c" gets the empty item's 2 on top of its own 1: 3 / 4 =
// 0.75. Leaving the 2 out would give both 0.5.
TEST_F(WeightedRandomItemsTest, TheWeightOfAnEmptyItemFallsToTheNextOne) {
  Items items;
  items.AddEntry(Named("a"), 1);
  items.AddEntry(nullptr, 2);
  items.AddEntry(Named("c"), 1);

  auto shares = Shares(items, 20000);
  EXPECT_NEAR(shares["a"], 0.25, 0.02);
  EXPECT_NEAR(shares["c"], 0.75, 0.02);
  EXPECT_EQ(shares.count("<none>"), 0u);
}

TEST_F(WeightedRandomItemsTest, NothingToPickLeavesTheIndexAlone) {
  struct Case {
    const char* name;
    std::vector<std::pair<Item, double>> entries;
  };
  const std::vector<Case> cases = {
      {"no entries", {}},
      {"only empty items", {{nullptr, 1}, {nullptr, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Items items;
    for (const auto& [item, weight] : c.entries) items.AddEntry(item, weight);
    // Neither list has an index 7, so finding it unchanged shows that the out parameter was not
    // written.
    int index = 7;
    EXPECT_EQ(items.GetRandom(index), nullptr);
    EXPECT_EQ(index, 7);
  }
}

TEST_F(WeightedRandomItemsTest, TwoEntriesWithoutRepeatAlternateStartingAwayFromTheFirst) {
  Items items;
  // With two entries, avoiding the last one leaves a single choice, so the 5 to 1 weights cannot
  // show: the picks run b, a, b, a.
  items.AddEntry(Named("a"), 5);
  items.AddEntry(Named("b"), 1);

  std::string previous = "a";  // a fresh selection avoids entry 0
  for (int i = 0; i < 200; ++i) {
    std::string picked = NameOf(items.GetRandomWithoutRepeat());
    ASSERT_NE(picked, previous) << "pick " << i;
    previous = picked;
  }
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(WeightedRandomItemsTest, WithOneItemEmptyNoRepeatGivesUpWithTheWarning) {
  Items items;
  items.AddEntry(nullptr, 1);
  items.AddEntry(Named("a"), 1);

  // The first pick moves away from entry 0; after that only "a" can come.
  EXPECT_EQ(NameOf(items.GetRandomWithoutRepeat()), "a");
  EXPECT_TRUE(Log::Captured().empty());
  // The index now stands at 1 and the empty item cannot be picked, so each try repeats. The search
  // stops at its limit and still returns "a", not null.
  EXPECT_EQ(NameOf(items.GetRandomWithoutRepeat()), "a");
  EXPECT_TRUE(Log::Contains(
      "GetRandomWithoutRepeat ran the max allowed iterations of: 52 on a list with 2 entries "
      "without getting an index that wasn't repeating."));
}

TEST_F(WeightedRandomItemsTest, ASingleEntryRepeatsWithoutWarning) {
  Items items;
  items.AddEntry(Named("a"), 1);
  EXPECT_EQ(NameOf(items.GetRandomWithoutRepeat()), "a");
  EXPECT_EQ(NameOf(items.GetRandomWithoutRepeat()), "a");
  EXPECT_EQ(items.prevIndex, 0);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(WeightedRandomItemsTest, InOrderWrapsAroundAndSharesTheIndexWithNoRepeat) {
  Items items;
  EXPECT_EQ(items.GetNextInOrder(), nullptr);
  items.AddEntry(Named("a"), 1);
  items.AddEntry(Named("b"), 1);
  items.AddEntry(Named("c"), 1);

  std::vector<std::string> picked;
  // In-order returns the entry at the index and then steps on, so five calls on three entries
  // leave it at 5 mod 3 = 2.
  for (int i = 0; i < 5; ++i) picked.push_back(NameOf(items.GetNextInOrder()));
  EXPECT_EQ(picked, (std::vector<std::string>{"a", "b", "c", "a", "b"}));

  // The index stands at 2 ("c"), so no-repeat picks another entry and the index moves there:
  // in order then starts from that same entry.
  Item last = items.GetRandomWithoutRepeat();
  ASSERT_NE(NameOf(last), "c");
  EXPECT_EQ(NameOf(items.GetNextInOrder()), NameOf(last));
}

TEST_F(WeightedRandomItemsTest, InOrderRecoversFromAnIndexOutsideTheList) {
  Items items;
  items.AddEntry(Named("a"), 1);
  items.AddEntry(Named("b"), 1);
  // Valid indices are 0 and 1. Both -1 and 9 restart at entry 0, and the walk then goes on to
  // entry 1.
  items.prevIndex = -1;
  EXPECT_EQ(NameOf(items.GetNextInOrder()), "a");
  items.prevIndex = 9;
  EXPECT_EQ(NameOf(items.GetNextInOrder()), "a");
  EXPECT_EQ(NameOf(items.GetNextInOrder()), "b");
}

}  // namespace
}  // namespace velbrook::hoistling
