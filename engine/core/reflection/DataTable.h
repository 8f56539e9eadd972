#pragma once

#include <string>
#include <variant>
#include <vector>

namespace velbrook::engine {

// Rows of values under named, typed columns, held in memory. Cells are read and compared by
// column name; a cell of the wrong type or an unknown column is a programmer error.
class DataTable {
 public:
  using Cell = std::variant<int, std::string>;

  template <class T>
  void AddColumn(std::string name) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>);
    AddColumn(std::move(name), Cell(T{}).index());
  }
  size_t columnCount() const { return columns_.size(); }
  size_t rowCount() const { return rows_.size(); }

  // One cell per column, in column order.
  void AddRow(std::vector<Cell> cells);
  template <class T>
  const T& Get(size_t row, const std::string& column) const {
    return std::get<T>(rows_.at(row).at(ColumnIndex(column)));
  }
  // Rows whose cell in `column` equals `value`, in row order.
  std::vector<size_t> Select(const std::string& column, const Cell& value) const;
  // Removes them; returns how many.
  size_t DeleteRows(const std::string& column, const Cell& value);
  void Clear() { rows_.clear(); }

 private:
  struct Column {
    std::string name;
    size_t type;
  };
  void AddColumn(std::string name, size_t type);
  size_t ColumnIndex(const std::string& column) const;

  std::vector<Column> columns_;
  std::vector<std::vector<Cell>> rows_;
};

}  // namespace velbrook::engine
