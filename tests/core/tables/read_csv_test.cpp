/*
 * Tests the lookup rules of ReadCSV on one small table that the fixture parses for each test. A
 * text that is not there comes back empty and is reported to the missing sink, which the fixture
 * collects, while a number that cannot be read throws a ContentError naming its place.
 */
#include "core/tables/read_csv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/resources.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Table : public testing::Test {
 protected:
  Table() {
    SetMissingSink([this](std::string_view what) { missing.emplace_back(what); });
    // The rows hold a repeated id, a padded id, an empty cell and a row that ends before its
    // price.
    table.Parse("Pets", "id,des,price\r\n7,1|2,2.5\r\n7,second,9\r\n08,padded,1\r\n-1,,3\r\n9,short\r\n");
  }
  // The sink holds a pointer to this fixture and must be cleared before the fixture is gone.
  ~Table() override { SetMissingSink({}); }

  ReadCSV table;
  std::vector<std::string> missing;
};

TEST_F(Table, TheFirstRowWithAnIdAnswersAndBarsBecomeCommas) {
  EXPECT_THAT(table.Ids(), ElementsAre(7, -1, 9));
  EXPECT_EQ(table.GetDataByIdAndName(7, "des"), "1,2");
  EXPECT_THAT(table.Ints(7, "des"), ElementsAre(1, 2));
  EXPECT_EQ(table.Float(7, "price"), 2.5f);
  EXPECT_EQ(table.Int(-1, "price"), 3);
}

// Row -1 exists and its des is empty, which is a valid text and not reported. The padded 08 does
// not answer to 8, and column names are case-sensitive.
TEST_F(Table, AnAbsentTextIsEmptyAndReported) {
  EXPECT_EQ(table.GetDataByIdAndName(-1, "des"), "");
  EXPECT_EQ(table.GetDataByIdAndName(8, "des"), "");
  EXPECT_EQ(table.GetDataByIdAndName(7, "Des"), "");
  EXPECT_THAT(missing, ElementsAre("Table Pets, row 8, column des", "Table Pets, row 7, column Des"));
}

// Int refuses 2.5 and does not round it. A row cut short throws even when asked for text.
TEST_F(Table, ABadCellIsNamedAndNeverReadsAsZero) {
  const auto names = [](const char* place) { return ThrowsMessage<ContentError>(HasSubstr(place)); };
  EXPECT_THAT([&] { table.Int(7, "price"); }, names("Pets, row 7, column price"));
  EXPECT_THAT([&] { table.Float(-1, "des"); }, names("Pets, row -1, column des"));
  EXPECT_THAT([&] { table.Ints(-1, "des"); }, names("Pets, row -1, column des"));
  EXPECT_THAT([&] { table.Int(8, "price"); }, names("Pets, row 8, column price"));
  EXPECT_THAT([&] { table.GetDataByIdAndName(9, "price"); }, names("Pets, row 9, column price"));
  EXPECT_THAT([&] { table.ReadCommonCsv("Nowhere"); }, names("GameConfig/Nowhere"));
}

TEST_F(Table, RawCellsKeepTheirBarsAndAreEmptyOutsideTheTable) {
  // The header, five rows of data and the empty line after the last line break make 7.
  EXPECT_EQ(table.GetRowNum(), 7);
  EXPECT_EQ(table.GetDataByRowAndCol(1, 1), "1|2");
  for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {7, 0}, {1, 3}, {5, 2}, {6, 1}}) {
    EXPECT_EQ(table.GetDataByRowAndCol(row, column), "") << row << ' ' << column;
  }
}

}  // namespace
}  // namespace oneroom
