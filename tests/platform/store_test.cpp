/*
 * Tests how objects are saved as JSON and loaded again, using two sample types that list their
 * fields in Fields. The files live in a temporary folder, and the fixture gathers the store's log.
 * Saved objects are judged by the exact bytes on disk, loaded ones by their fields. The failure
 * tests check that a damaged file changes nothing in the object and is set aside by the next save,
 * and that a failed save leaves the old file in place.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "support/files.h"

namespace oneroom::store {
namespace {

enum class Colour { kRed, kBlue };
// Tells the store where the enum ends. A colour added after kBlue has to be returned here, or
// loading would refuse it as it refuses 2.
constexpr Colour LastValue(Colour /*any*/) { return Colour::kBlue; }

struct Item {
  void Fields(auto& field) {
    field("name", name);
    field("weight", weight);
  }

  std::string name;
  float weight = 1;
};

struct Box {
  // Saving and loading share this one list. Its order is the order of the keys in the file, and a
  // renamed key would leave the field at its old value when an earlier file is loaded.
  void Fields(auto& field) {
    // Both ends are valid: 5 is saved and loaded below, while 6 counts as damage.
    field("level", level, Range{0, 5});
    field("colour", colour);
    field("readers", readers);
    field("flags", flags);
    field("items", items);
    field("counts", counts);
  }

  int level = 2;
  Colour colour = Colour::kRed;
  std::int64_t readers = 0;
  std::array<bool, 2> flags{};
  std::vector<std::shared_ptr<Item>> items;
  OrderedMap<int, int> counts;
};

class Store : public testing::Test {
 protected:
  Store() {
    SetLogSink([this](std::string_view line) { log += line; });
  }
  // The sink holds a pointer to this fixture, so it must be taken out before the log is gone.
  ~Store() override { SetLogSink({}); }

  void Put(const std::string& text) { PutFile(path, text); }

  // Must stay above folder and path, which are built from it in order of declaration.
  const TemporaryFolder temporary;
  const std::filesystem::path folder = temporary.path();
  const std::filesystem::path path = folder / "box.sav";
  std::string log;
};

TEST_F(Store, WritesOneObjectInFieldOrderAndReadsItBack) {
  // The readers do not fit in 32 bits, and key 9 stands before -3 so that sorting the keys would
  // change the text.
  Box box{5, Colour::kBlue, 5'000'000'000, {true, false}, {}, {{9, 1}, {-3, 2}}};
  box.items.push_back(std::make_shared<Item>(Item{"猫\"\\\n\x1B", 0.1f}));
  // The folder "new" does not exist yet, so saving has to create it.
  ASSERT_TRUE(Save(folder / "new" / "box.sav", box));
  const std::string expected = R"({"level":5,"colour":1,"readers":5000000000,"flags":[true,false],)"
                               R"("items":[{"name":"猫\"\\\n\u001b","weight":0.1}],"counts":{"9":1,"-3":2}})"
                               "\n";
  EXPECT_EQ(ReadFile(folder / "new" / "box.sav"), expected);

  Box loaded;
  ASSERT_EQ(Load(folder / "new" / "box.sav", loaded), LoadResult::kLoaded);
  EXPECT_EQ(ToJson(Encode(loaded)), expected);
}

TEST_F(Store, MissingKeysKeepTheirValuesAndListsAreReplacedWhole) {
  Box box{4, Colour::kBlue, 0, {}, {std::make_shared<Item>(Item{"old", 9})}, {{1, 1}}};
  EXPECT_EQ(Load(path, box), LoadResult::kNoFile);

  Put(R"({"unknown":null,"items":[{"name":"new"},{"weight":3}],"counts":{"2":2}})");
  ASSERT_EQ(Load(path, box), LoadResult::kLoaded);
  EXPECT_EQ(box.level, 4);
  ASSERT_EQ(box.items.size(), 2U);
  // The weight is the default of a fresh Item, not the 9 of the old one: items are made anew, not
  // merged.
  EXPECT_EQ(box.items[0]->weight, 1);
  EXPECT_EQ(box.items[1]->weight, 3);
  EXPECT_EQ(box.counts, (OrderedMap<int, int>{{2, 2}}));
}

TEST_F(Store, ADamagedFileLoadsNothing) {
  // Many of these begin with a valid level of 3, so a loader that stored fields as it went would
  // leave 3 where the test wants 2. 4294967299 is 2^32 + 3 and would also become 3 if it were cut
  // to 32 bits.
  const std::vector<std::string> damaged = {
      "",
      "[]",
      R"({"level":3)",
      R"({"level":3} x)",
      R"({"level":6})",
      R"({"level":2.5})",
      R"({"level":4294967299})",
      R"({"level":3,"colour":2})",
      R"({"level":3,"colour":-1})",
      R"({"level":3,"readers":18446744073709551615})",
      R"({"level":3,"flags":[true]})",
      R"({"level":3,"flags":[1,0]})",
      R"({"level":3,"items":[null]})",
      R"({"level":3,"items":[{"weight":1e300}]})",
      R"({"level":3,"items":[{"weight":-1e30}]})",
      R"({"level":3,"counts":{"one":1}})",
      R"({"level":3,"counts":{"1":2147483647}})",
      "{\"level\":3,\"items\":[{\"name\":\"\xFF\"}]}",
      R"({"level":3,"deep":)" + std::string(500000, '[') + std::string(500000, ']') + "}",
  };
  for (const std::string& text : damaged) {
    Put(text);
    Box box;
    EXPECT_EQ(Load(path, box), LoadResult::kDamaged) << text.substr(0, 60);
    EXPECT_EQ(box.level, 2) << text.substr(0, 60);
  }
}

TEST_F(Store, EachDamagedFileIsSetAsideAndASoundOneIsNot) {
  for (const char* text : {"first", R"({"level":99})"}) {
    Put(text);
    ASSERT_TRUE(Save(path, Box{}));
  }
  // The file in place is now a sound one, so this save sets nothing aside: box.sav and the two
  // damaged files make three.
  ASSERT_TRUE(Save(path, Box{}));
  EXPECT_EQ(ReadFile(folder / "box.sav.damaged"), "first");
  EXPECT_EQ(ReadFile(folder / "box.sav.damaged.2"), R"({"level":99})");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST_F(Store, AFailedWriteIsReportedAndKeepsTheOldFile) {
  Put(R"({"level":3})");

  Box unwritable;
  // JSON has no way to write NaN, so this box cannot be saved.
  unwritable.items.push_back(std::make_shared<Item>(Item{"", NAN}));
  EXPECT_FALSE(Save(path, unwritable));

  // The disk fills up after twenty bytes.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{20, usual.rlim_max};
  // Writing past the limit raises this signal, which would end the process by default. Ignored, it
  // lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool saved = Save(path, Box{});
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_NE(log.find("Cannot write"), std::string::npos);
  EXPECT_EQ(ReadFile(path), R"({"level":3})");
  // The old file is the single entry, so no half-written one is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace oneroom::store
