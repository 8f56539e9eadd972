/*
 * Checks selecting, reading and deleting rows in a table of typed columns, and that misuse ends
 * the process. The tests start from the same three rows, two of which share a level name.
 */
#include "engine/core/reflection/DataTable.h"

#include <gtest/gtest.h>

namespace velbrook::engine {
namespace {

DataTable LevelItems() {
  DataTable t;
  t.AddColumn<std::string>("levelname");
  t.AddColumn<int>("collectible");
  t.AddRow({std::string("E01_001"), 3});
  t.AddRow({std::string("E01_002"), 0});
  t.AddRow({std::string("E01_001"), 5});
  return t;
}

TEST(DataTable, SelectsAndDeletesRowsByTheValueOfANamedColumn) {
  DataTable t = LevelItems();
  EXPECT_EQ(t.columnCount(), 2u);
  EXPECT_EQ(t.Select("levelname", std::string("E01_001")), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(t.Select("collectible", 0), (std::vector<size_t>{1}));
  EXPECT_TRUE(t.Select("levelname", std::string("E01_009")).empty());
  EXPECT_EQ(t.Get<int>(2, "collectible"), 5);

  // Rows 0 and 2 go and the former row 1 becomes row 0, so indices from an earlier Select do not
  // survive a delete.
  EXPECT_EQ(t.DeleteRows("levelname", std::string("E01_001")), 2u);
  ASSERT_EQ(t.rowCount(), 1u);
  EXPECT_EQ(t.Get<std::string>(0, "levelname"), "E01_002");
}

// EXPECT_DEATH runs its statement in a child process, so the table here stays unchanged for the
// second check.
TEST(DataTableDeathTest, ACellOfTheWrongTypeOrAnUnknownColumnIsAProgrammerError) {
  DataTable t = LevelItems();
  EXPECT_DEATH(t.AddRow({3, std::string("E01_003")}), "column's type");
  EXPECT_DEATH(t.Select("level", 1), "no column");
}

}  // namespace
}  // namespace velbrook::engine
