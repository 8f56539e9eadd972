/*
 * Pins down how the collectible store is written, read back and rescued when its content is bad.
 * Each test has its own data folder and captures the log, because the warnings are part of what is
 * checked. Loading has three outcomes: a missing file gives an empty store in silence, an unusable
 * file is moved aside, and a usable file with inconsistent lists is mended in memory. The last two
 * are driven by tables of file texts.
 */
#include "game/collectibles/CollectibleSaveFile.h"

#include <gtest/gtest.h>

#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "tests/support/TempFolder.h"

namespace velbrook::hoistling {
namespace {

using engine::Files;
using engine::Log;
using engine::Paths;

// The text is compared byte for byte, so it fixes the field order, the lack of spaces and the
// writing of empty lists. The adjacent literals join into one line.
constexpr const char* kEmptyStore =
    R"({"collectedLists_ep1":[],"collectedLists_ep2":[],"collectedLists_ep3":[],)"
    R"("collectedLists_ep4":[],"levelsWithItems":[],"levelItemData_levelName":[],)"
    R"("levelItemData_collectible":[],"collectible_Integers_ep1":[],)"
    R"("collectible_Integers_ep2":[],"collectible_Integers_ep3":[],)"
    R"("collectible_Integers_ep4":[]})";

class CollectibleSaveFileTest : public ::testing::Test {
 protected:
  // Capture starts before each test body, so the log holds just what that test's saves and loads
  // wrote.
  void SetUp() override {
    Paths::SetPersistentDataPath(folder.Path());
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    Paths::SetPersistentDataPath("");
  }
  std::string Path() const { return folder / CollectibleSaveFile::kFileName; }

  test::TempFolder folder;
};

TEST_F(CollectibleSaveFileTest, AnEmptyStoreIsWrittenCompactInTheFilesFieldOrder) {
  ASSERT_TRUE(CollectibleSaveFile::Save({}));
  EXPECT_EQ(Files::ReadAllText(Path()).value_or(""), kEmptyStore);
}

TEST_F(CollectibleSaveFileTest, WhatIsSavedReadsBackAndNamesAreGivenPerEpisode) {
  CollectibleSaveHolder h;
  // The quotes inside the second name must be escaped on writing and restored on reading.
  h.collectedLists_ep1 = {"scrap_wheel", "Scrap \"arm\""};
  h.collectedLists_ep3 = {"story_book"};
  h.levelItemData_levelName = {"E01_002_CrateAndCheese"};
  h.levelItemData_collectible = {3};
  h.collectible_Integers_ep1 = {3};
  ASSERT_TRUE(CollectibleSaveFile::Save(h));

  CollectibleSaveHolder read = CollectibleSaveFile::Load();
  EXPECT_EQ(read.collectedLists_ep1, h.collectedLists_ep1);
  EXPECT_EQ(read.levelItemData_collectible, h.levelItemData_collectible);
  EXPECT_EQ(CollectibleSaveFile::CollectedNames(3), h.collectedLists_ep3);
  EXPECT_TRUE(CollectibleSaveFile::CollectedNames(2).empty());
  // The store has lists for episodes 1 to 4. A number outside them gives an empty list, not an
  // error.
  EXPECT_TRUE(CollectibleSaveFile::CollectedNames(5).empty());
  EXPECT_EQ(Log::Captured().size(), 0u);
}

TEST_F(CollectibleSaveFileTest, NoFileIsAnEmptyStoreWithoutAWord) {
  CollectibleSaveHolder h = CollectibleSaveFile::Load();
  EXPECT_TRUE(h.collectedLists_ep1.empty() && h.levelItemData_levelName.empty());
  EXPECT_EQ(Log::Captured().size(), 0u);
  // Loading must not create the file as a side effect.
  EXPECT_FALSE(Files::Exists(Path()));
}

// A file the game cannot use is never overwritten: it is kept aside, the warning names the field.
struct CorruptCase {
  const char* text;
  // Part of the warning that must appear, giving the reason and, where there is one, the field.
  const char* named;
};

class CorruptFileTest : public CollectibleSaveFileTest,
                        public ::testing::WithParamInterface<CorruptCase> {};

// The file must be gone from its own path, so that a later save cannot overwrite it, and its text
// must be unchanged under the ".corrupt" name.
TEST_P(CorruptFileTest, IsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
  ASSERT_TRUE(Files::WriteAllText(Path(), GetParam().text));
  CollectibleSaveHolder h = CollectibleSaveFile::Load();
  EXPECT_TRUE(h.collectedLists_ep1.empty());
  EXPECT_FALSE(Files::Exists(Path()));
  EXPECT_EQ(Files::ReadAllText(Path() + ".corrupt").value_or(""), GetParam().text);
  EXPECT_TRUE(Log::Contains("kept aside as " + Path() + ".corrupt"));
  EXPECT_TRUE(Log::Contains(GetParam().named));
}

// The cases go from the outside in: text cut off in the middle, valid JSON with the wrong outer
// type, a field that is no list, and a list with one wrong element. That last one, "2" among whole
// numbers, condemns the whole file, whereas a negative number is merely dropped by the repair
// cases further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFileTest,
    ::testing::Values(CorruptCase{R"({"collectedLists_ep1":["a")", "it is not JSON"},
                      CorruptCase{R"(["a"])", "it is not a JSON object"},
                      CorruptCase{R"({"collectedLists_ep2":"scrap_wheel"})",
                                  "\"collectedLists_ep2\" is not a list of names"},
                      CorruptCase{R"({"collectible_Integers_ep4":[1,"2"]})",
                                  "\"collectible_Integers_ep4\" is not a list of whole numbers"}));

// Inconsistent lists are mended on load, each with a warning naming the field.
struct RepairCase {
  const char* text;
  // Searched for in the warning text. It may run on past the field name to give the position, as
  // in the case ending in "[0]".
  const char* field;
  CollectibleSaveHolder expected;
};

class RepairTest : public CollectibleSaveFileTest,
                   public ::testing::WithParamInterface<RepairCase> {};

// Exactly one captured entry is allowed, so each case may hold a single fault. Only the five lists
// the cases touch are compared, and a case for another list needs its own comparison here.
TEST_P(RepairTest, MendsTheListAndWarns) {
  ASSERT_TRUE(Files::WriteAllText(Path(), GetParam().text));
  CollectibleSaveHolder h = CollectibleSaveFile::Load();
  const CollectibleSaveHolder& e = GetParam().expected;
  EXPECT_EQ(h.collectedLists_ep1, e.collectedLists_ep1);
  EXPECT_EQ(h.levelsWithItems, e.levelsWithItems);
  EXPECT_EQ(h.levelItemData_levelName, e.levelItemData_levelName);
  EXPECT_EQ(h.levelItemData_collectible, e.levelItemData_collectible);
  EXPECT_EQ(h.collectible_Integers_ep2, e.collectible_Integers_ep2);
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(Log::Captured()[0].text.find(GetParam().field), std::string::npos)
      << Log::Captured()[0].text;
  EXPECT_NE(Log::Captured()[0].text.find(Path()), std::string::npos);
}

// The two lists are parallel: the level at position i has the collectible at position i.
CollectibleSaveHolder Rows(std::vector<std::string> names, std::vector<int> indices) {
  CollectibleSaveHolder h;
  h.levelItemData_levelName = std::move(names);
  h.levelItemData_collectible = std::move(indices);
  return h;
}

CollectibleSaveHolder Collected(std::vector<std::string> names) {
  CollectibleSaveHolder h;
  h.collectedLists_ep1 = std::move(names);
  return h;
}

CollectibleSaveHolder Integers(std::vector<int> indices) {
  CollectibleSaveHolder h;
  h.collectible_Integers_ep2 = std::move(indices);
  return h;
}

CollectibleSaveHolder Levels(std::vector<std::string> names) {
  CollectibleSaveHolder h;
  h.levelsWithItems = std::move(names);
  return h;
}

// Rows are mended as pairs. Two names with one index keep the first pair, and one name with three
// indices does the same. An index of -1 at position 0 takes its name "A" along, so "B" keeps its
// own 2 instead of sliding onto the wrong level. In the single lists a duplicate loses its later
// copy and a negative number is left out, with the order of the rest kept: [3,-2,1] becomes [3,1].
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairTest,
    ::testing::Values(
        RepairCase{R"({"levelItemData_levelName":["A","B"],"levelItemData_collectible":[4]})",
                   "levelItemData_levelName", Rows({"A"}, {4})},
        RepairCase{R"({"levelItemData_levelName":["A"],"levelItemData_collectible":[4,5,6]})",
                   "levelItemData_collectible", Rows({"A"}, {4})},
        RepairCase{R"({"levelItemData_levelName":["A","B"],"levelItemData_collectible":[-1,2]})",
                   "levelItemData_collectible\"[0]", Rows({"B"}, {2})},
        RepairCase{R"({"collectedLists_ep1":["wheel","arm","wheel"]})", "collectedLists_ep1",
                   Collected({"wheel", "arm"})},
        RepairCase{R"({"collectible_Integers_ep2":[3,-2,1]})", "collectible_Integers_ep2",
                   Integers({3, 1})},
        RepairCase{R"({"levelsWithItems":["A","A"]})", "levelsWithItems", Levels({"A"})}));

}  // namespace
}  // namespace velbrook::hoistling
