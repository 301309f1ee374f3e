#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oneroom {

// One table. Lines end in CR LF, cells are cut at every comma, the first column holds the row's id, and a '|' in a
// cell stands for a comma.
class ReadCSV {
 public:
  // Read a game table or a text table. Both throw ContentError if it is missing or has a short row.
  void ReadCommonCsv(std::string_view name);
  void ReadCsv(std::string_view name);

  // Takes the table from its text; the name is for messages.
  void Parse(std::string_view name, std::string_view text);

  // A cell's text. For an absent row or column it is empty, and the lookup is reported as missing.
  const std::string& GetDataByIdAndName(int id, std::string_view column) const;

  // A cell's number, or its list of numbers. They throw ContentError if it is absent or holds anything else.
  int Int(int id, std::string_view column) const;
  float Float(int id, std::string_view column) const;
  std::vector<int> Ints(int id, std::string_view column) const;

  bool Has(int id) const { return row_of_id_.contains(id); }
  const std::vector<int>& Ids() const { return ids_; }  // in table order

  // The cells as they are written; row 0 is the header. Empty text outside the table.
  const std::string& GetDataByRowAndCol(int row, int column) const;
  int GetRowNum() const { return static_cast<int>(Array.size()); }
  int GetColNum() const { return Array.empty() ? 0 : static_cast<int>(Array.front().size()); }

 private:
  using Row = std::vector<std::string>;

  void Read(const std::string& resource);
  const std::string* Find(int id, std::string_view column) const;
  const std::string& Require(int id, std::string_view column) const;
  std::string Place(int id, std::string_view column) const;
  [[noreturn]] void ThrowNoNumber(int id, std::string_view column) const;

  std::string name_;
  std::vector<Row> Array;
  std::unordered_map<int, Row> row_of_id_;  // with the commas put back
  std::vector<int> ids_;
};

}  // namespace oneroom
