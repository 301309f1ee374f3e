/*
 * Checks which unlocks are accepted, how points and prerequisites chain, and what survives when
 * the save file is damaged or cannot be written. The tests share one manager singleton and reach
 * it in two ways, through its calls and by planting or reading the save file directly. Restart
 * stands between the two: a check made after it sees just what reached the disk.
 */
#include "core/achievements/achievements.h"

#include <fstream>
#include <map>

#include "core/tables/game_config.h"
#include "platform/store/file.h"
#include "platform/store/value.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

namespace fs = std::filesystem;
using enum RenWuType;
using testing::Contains;
using testing::HasSubstr;

class AchievementsTest : public GameTest {
 protected:
  void RestartWithFile(std::string_view content) {
    PutFile(file, content);
    Restart();
  }

  ChengJiuManager& achievements = ChengJiuManager::GetInstance();
  const fs::path file = data_folder / "Save/ChengJiu.sav";
  const fs::path set_aside = data_folder / "Save/ChengJiu.sav.damaged";
};

// An accepted unlock saves itself: nothing here calls SaveChengJiu, yet 10001 is there after a
// restart. The repeat for ShenLv is tried with the file deleted, so that a needless write would
// show up as a new file.
TEST_F(AchievementsTest, OnlyANewAchievementOfTheCharacterIsWritten) {
  EXPECT_FALSE(achievements.JieSuoChengJiu(90003, ZhaiNan));
  EXPECT_FALSE(achievements.JieSuoChengJiu(11001, ZhaiNan));
  EXPECT_FALSE(achievements.JieSuoChengJiu(10001, WuCai));
  EXPECT_FALSE(achievements.isAnyNew());
  EXPECT_FALSE(fs::exists(file));

  EXPECT_TRUE(achievements.JieSuoChengJiu(10001, ShenLv));
  Restart();
  EXPECT_TRUE(achievements.isChengJiuJieSuo(10001, ShenLv));
  EXPECT_TRUE(achievements.isNew(ShenLv));
  EXPECT_FALSE(achievements.isChengJiuJieSuo(10001, ZhaiNan));

  fs::remove(file);
  EXPECT_FALSE(achievements.JieSuoChengJiu(10001, ShenLv));
  EXPECT_FALSE(fs::exists(file));
  Restart();
  EXPECT_EQ(achievements.ZongJiFen(ShenLv), 0);
}

TEST_F(AchievementsTest, ChainsOfPointsAndPrerequisitesResolve) {
  // Points, points needed, prerequisite.
  const std::map<int, std::string> rows = {{10001, "20,0,10002"}, {10002, "5,30,0"}, {10003, "15,0,0"},
                                           {10004, "15,0,0"},     {20001, "1,55,0"}, {20002, "1,57,0"}};
  std::string table = "id,JiFen,JieSuoJiFen,JieSuoTiaoJian\r\n";
  // Ids outside the map are worth 100 and have no condition, so unlocking even one by mistake
  // would swamp the small totals expected below.
  for (const int id : GameConfig::ChengJiuConfig.Ids()) {
    table += std::to_string(id) + "," + (rows.contains(id) ? rows.at(id) : "100,0,0") + "\r\n";
  }
  GameConfig::ChengJiuConfig.Parse("ChengJiu", table);

  achievements.JieSuoChengJiu(10003, BaiJvYi);
  achievements.JiFenTiaoJianJieSuoChengJiu();
  EXPECT_EQ(achievements.ZongJiFen(BaiJvYi), 15);

  // The score is now 30, which starts a chain: 10002 needs 30 and gives 5 (35), 10001 needs 10002
  // and gives 20 (55), 20001 needs 55 and gives 1 (56). 20002 needs 57 and stays locked. Since
  // 10001 waits for a higher id, a single ascending pass would miss it.
  achievements.JieSuoChengJiu(10004, BaiJvYi);
  achievements.JiFenTiaoJianJieSuoChengJiu();
  EXPECT_EQ(achievements.ZongJiFen(BaiJvYi), 15 + 15 + 5 + 20 + 1);
  EXPECT_EQ(achievements.ZongJiFen(ZhaiNan), 0);
}

TEST_F(AchievementsTest, EachBestIncomeHasItsOwnKey) {
  // Incomes run 1.5, 2.5 and so on, so each key can be traced to the call that set it; the cast
  // below drops the half.
  float income = 0.5f;
  for (const RenWuType character : kMainCharacters) {
    for (const auto mode : {GameModes::PuTong, GameModes::LongTime, GameModes::JiQiRen, GameModes::KunNan}) {
      achievements.RecordShouRu(mode, character, ++income);
    }
    // Income in Test mode is not stored, so 999 must not turn up under any key.
    achievements.RecordShouRu(GameModes::Test, character, 999);
  }
  for (const RenWuType character : {MeiQian, WuCai, ShiYi})
    achievements.RecordShouRu(GameModes::FuJia, character, ++income);
  achievements.SaveChengJiu();

  std::string keys;
  const store::Value stored = store::ParseJson(store::ReadFile(file).value());
  for (const auto& [key, value] : std::get<store::Value::Object>(stored.data)) {
    const float* best = std::get_if<float>(&value.data);
    keys += key + (best != nullptr ? "=" + std::to_string(static_cast<int>(*best)) : "") + " ";
  }
  EXPECT_EQ(keys,
            "isNew1 isNew2 isNew3 ChengJiuJieSuoDic1 RenWu1Mode1BestShouRu=1 RenWu1LongTimeModeBestShouRu=2 "
            "RenWu1JiQiRenModeBestShouRu=3 RenWu1KunNanModeBestShouRu=4 ChengJiuJieSuoDic2 RenWu2Mode1BestShouRu=5 "
            "RenWu2LongTimeModeBestShouRu=6 RenWu2JiQiRenModeBestShouRu=7 RenWu2KunNanModeBestShouRu=8 "
            "ChengJiuJieSuoDic3 RenWu3Mode1BestShouRu=9 RenWu3LongTimeModeBestShouRu=10 RenWu3JiQiRenModeBestShouRu=11 "
            "RenWu3KunNanModeBestShouRu=12 RenWuFuJiaModeBestShouRuLingGan=14 RenWuFuJiaModeBestShouRuShaoQian=13 "
            "RenWuFuJiaModeBestShouRuShiYi=15 ");
}

TEST_F(AchievementsTest, UnknownIdsCountForNothingAndAreKept) {
  // 10002 is present but false, so it counts as locked and can still be unlocked. That unlock
  // rewrites the file, which shows whether 777 was carried along.
  RestartWithFile(R"({"ChengJiuJieSuoDic1": {"10001": true, "10002": false, "777": true, "0": true, "91004": true}})");
  EXPECT_EQ(achievements.ZongJiFen(ZhaiNan), GameConfig::ChengJiuConfig.Int(10001, "JiFen"));
  EXPECT_TRUE(achievements.JieSuoChengJiu(10002, ZhaiNan));
  EXPECT_THAT(store::ReadFile(file).value(), HasSubstr("777"));
}

TEST_F(AchievementsTest, ADamagedFileIsSetAside) {
  // A file is taken whole or not at all: some of these hold a valid 10001 beside the bad part, yet
  // the score is 0. The id 99999999999 does not fit a 32-bit int, and 1e300 is beyond float.
  for (const std::string damaged : {
           R"({"ChengJiuJieSuoDic1": {"10001": tr)",
           R"({"ChengJiuJieSuoDic1": {"10001": true}, "isNew2": "yes"})",
           R"({"ChengJiuJieSuoDic1": [10001]})",
           R"({"ChengJiuJieSuoDic1": {"99999999999": true}})",
           R"({"ChengJiuJieSuoDic1": {"10001": true}, "RenWu1Mode1BestShouRu": 1e300})",
           "",
       }) {
    SCOPED_TRACE(damaged);
    RestartWithFile(damaged);
    EXPECT_EQ(achievements.ZongJiFen(ZhaiNan), 0);
    achievements.JieSuoChengJiu(10002, ZhaiNan);
    EXPECT_EQ(store::ReadFile(set_aside), damaged);
    fs::remove(set_aside);
    Restart();
    EXPECT_TRUE(achievements.isChengJiuJieSuo(10002, ZhaiNan));
  }
}

TEST_F(AchievementsTest, AFileThatBecomesReadableAgainIsNotLost) {
  RestartWithFile("unreadable for now");
  // The temporary stream closes with this statement, so the text is on disk before the unlock.
  // That unlock has to read the file again and merge, or 10001 and the income of 5 would be lost.
  std::ofstream(file) << R"({"ChengJiuJieSuoDic1": {"10001": true}, "RenWu2Mode1BestShouRu": 5})";
  achievements.JieSuoChengJiu(10002, ZhaiNan);
  Restart();
  EXPECT_TRUE(achievements.isChengJiuJieSuo(10001, ZhaiNan));
  EXPECT_TRUE(achievements.isChengJiuJieSuo(10002, ZhaiNan));
  EXPECT_EQ(achievements.BestShouRu(GameModes::PuTong, ShenLv), 5);
}

TEST_F(AchievementsTest, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
  fs::remove_all(file.parent_path());
  std::ofstream(file.parent_path()) << "a file where the folder belongs";
  EXPECT_TRUE(achievements.JieSuoChengJiu(10001, ZhaiNan));
  EXPECT_THAT(log, Contains(HasSubstr("Cannot write " + file.string())));

  fs::remove(file.parent_path());
  // Nothing has recreated the folder by now, so this save has to do that as well as write the
  // unlock kept in memory.
  achievements.SaveChengJiu();
  Restart();
  EXPECT_TRUE(achievements.isChengJiuJieSuo(10001, ZhaiNan));
}

}  // namespace
}  // namespace oneroom
