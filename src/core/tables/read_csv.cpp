/*
 * Reads a table from its text and answers lookups by id and column, or by position. Parse keeps
 * two copies of the rows: Array as written, and row_of_id_ with the bars turned into commas.
 * Lookups by id go through Find; the number readers add Require, which throws for an absent cell,
 * while GetDataByIdAndName reports it and returns empty text.
 */
#include "core/tables/read_csv.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/numbers.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// Has static storage, so a reference to it outlives the table that returned it.
const std::string kEmpty;

// Rows are cut at the CR, so an id follows the LF of the line before. "07" and " 7" are no ids.
std::optional<int> IdOf(std::string_view first_cell) {
  if (!first_cell.starts_with('\n')) return std::nullopt;
  first_cell.remove_prefix(1);
  const std::optional<int> id = ParseInt(first_cell);
  // Writing the number back and comparing rejects other spellings of it.
  return id && std::to_string(*id) == first_cell ? id : std::nullopt;
}

}  // namespace

void ReadCSV::ReadCommonCsv(std::string_view name) { Read("GameConfig/" + std::string(name)); }
void ReadCSV::ReadCsv(std::string_view name) { Read("Localization/CN/" + std::string(name)); }

void ReadCSV::Read(const std::string& resource) {
  Parse(resource, LoadText(resource));
  // Asking each row for the last header column finds short rows at load: with five columns, a row
  // of four cells throws here.
  for (const int id : ids_) Require(id, Array.front().back());
}

// Clears the old contents first, so references to earlier cells become invalid.
void ReadCSV::Parse(std::string_view name, std::string_view text) {
  *this = {};
  name_ = name;
  for (const std::string& line : Split(text, '\r')) Array.push_back(Split(line, ','));
  for (std::size_t i = 1; i < Array.size(); ++i) {
    const std::optional<int> id = IdOf(Array[i].front());
    // Rows without an id, such as the lone LF after the last CR, stay in Array but cannot be found
    // by id. Of rows with the same id, the first counts.
    if (!id || Has(*id)) continue;
    ids_.push_back(*id);
    // Changes the copy in the map, not Array. The row is already cut, so a restored comma splits
    // no cell: "3001|3005" becomes "3001,3005", which Ints reads as two numbers.
    for (std::string& cell : row_of_id_[*id] = Array[i]) std::ranges::replace(cell, '|', ',');
  }
}

// Returns null for an unknown id or column, but throws if the column exists and the row ends
// before it.
const std::string* ReadCSV::Find(int id, std::string_view column) const {
  const auto row = row_of_id_.find(id);
  if (row == row_of_id_.end()) return nullptr;
  // A row was found, so the table has a header.
  const Row& header = Array.front();
  const auto position = static_cast<std::size_t>(std::ranges::find(header, column) - header.begin());
  if (position == header.size()) return nullptr;
  if (position >= row->second.size()) throw ContentError(Place(id, column) + ": the row is too short");
  return &row->second[position];
}

const std::string& ReadCSV::Require(int id, std::string_view column) const {
  const std::string* cell = Find(id, column);
  if (cell == nullptr) throw ContentError(Place(id, column) + ": no such cell");
  return *cell;
}

std::string ReadCSV::Place(int id, std::string_view column) const {
  return "Table " + (name_.empty() ? "(not loaded)" : name_) + ", row " + std::to_string(id) + ", column " +
         std::string(column);
}

// Callers have already fetched this cell through Require, so the second fetch succeeds and
// supplies the text for the message.
void ReadCSV::ThrowNoNumber(int id, std::string_view column) const {
  throw ContentError(Place(id, column) + ": \"" + Require(id, column) + "\" is not the number expected");
}

const std::string& ReadCSV::GetDataByIdAndName(int id, std::string_view column) const {
  if (const std::string* cell = Find(id, column)) return *cell;
  ReportMissing(Place(id, column));
  return kEmpty;
}

int ReadCSV::Int(int id, std::string_view column) const {
  const std::optional<int> number = ParseInt(Require(id, column));
  if (!number) ThrowNoNumber(id, column);
  return *number;
}

float ReadCSV::Float(int id, std::string_view column) const {
  const std::optional<float> number = ParseFloat(Require(id, column));
  if (!number) ThrowNoNumber(id, column);
  return *number;
}

// One bad piece rejects the whole list; no partial result is returned.
std::vector<int> ReadCSV::Ints(int id, std::string_view column) const {
  std::vector<int> numbers;
  for (const std::string& piece : Split(Require(id, column), ',')) {
    const std::optional<int> number = ParseInt(piece);
    if (!number) ThrowNoNumber(id, column);
    numbers.push_back(*number);
  }
  return numbers;
}

// Bars stay as they are here, and the first cell below the header still begins with its LF. A
// short row gives empty text without a report.
const std::string& ReadCSV::GetDataByRowAndCol(int row, int column) const {
  if (row < 0 || row >= GetRowNum() || column < 0 || column >= GetColNum()) return kEmpty;
  const Row& cells = Array[static_cast<std::size_t>(row)];
  const auto position = static_cast<std::size_t>(column);
  return position < cells.size() ? cells[position] : kEmpty;
}

}  // namespace oneroom
