/*
 * Checks column names and cell types as rows enter, so lookups can rely on every row matching the
 * columns. Columns must all be added before the first row, and misuse ends the process.
 */
#include "engine/core/reflection/DataTable.h"

#include <cstdio>
#include <cstdlib>

namespace velbrook::engine {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "DataTable: %s.\n", what);
  std::abort();
}

}  // namespace

void DataTable::AddColumn(std::string name, size_t type) {
  // Existing rows would have no cell for a new column.
  Require(rows_.empty(), "columns are added before the first row");
  columns_.push_back({std::move(name), type});
}

size_t DataTable::ColumnIndex(const std::string& column) const {
  // With duplicate names the first column wins.
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].name == column) return i;
  Require(false, "no column of that name");
  return 0;
}

void DataTable::AddRow(std::vector<Cell> cells) {
  Require(cells.size() == columns_.size(), "a row has one cell per column");
  // index() is the variant's alternative: 0 for int, 1 for std::string.
  for (size_t i = 0; i < cells.size(); ++i)
    Require(cells[i].index() == columns_[i].type, "a cell has its column's type");
  rows_.push_back(std::move(cells));
}

// Variants of different alternatives compare unequal, so a value of the wrong type selects
// nothing. Deleting rows shifts the returned indices.
std::vector<size_t> DataTable::Select(const std::string& column, const Cell& value) const {
  size_t c = ColumnIndex(column);
  std::vector<size_t> rows;
  for (size_t r = 0; r < rows_.size(); ++r)
    if (rows_[r][c] == value) rows.push_back(r);
  return rows;
}

size_t DataTable::DeleteRows(const std::string& column, const Cell& value) {
  size_t c = ColumnIndex(column);
  return std::erase_if(rows_, [&](const std::vector<Cell>& row) { return row[c] == value; });
}

}  // namespace velbrook::engine
