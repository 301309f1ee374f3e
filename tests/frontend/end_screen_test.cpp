/*
 * Ends runs for every kind of cause and reads the pages of the end scene. A test writes income,
 * habits and story state into a fresh run, ends it, and turns the pages; the endings seen are then
 * compared with the achievements unlocked. Whether anything is unlocked or a best income kept
 * depends on the mode and on whether the run reached its last day.
 */
#include "core/achievements/achievements.h"
#include "core/game_over/game_over.h"
#include "core/records/activities_data.h"
#include "core/records/contact_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/scene_names.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "support/game_test.h"

namespace oneroom {
namespace {

using enum RenWuType;
using enum EndTextType;
using testing::HasSubstr;
using testing::Not;

class EndScreenTest : public GameTest {
 protected:
  void End(EndTextType cause) {
    EndRun(cause);
    // The pages exist only in the end scene, so nothing can be read before it has loaded.
    game().WaitForScene(kEndScene);
  }

  // Turns the pages as far as they go, and tells each ending by its title.
  std::vector<int> ReadEndings() {
    std::vector<int> endings;
    // The summary has no picture, so a full run stops there; a run cut short stops at the missing
    // right arrow.
    while (game().InSight("TuImg")) {
      // Only the first page lacks the left arrow.
      EXPECT_EQ(game().InSight("ZuoJianTouGO"), !endings.empty());
      for (const int id : LocalizationData::End_All_csv.Ids()) {
        if (NameIn(LocalizationData::End_All_csv, id) == game().TextOf("BiaoTiText")) endings.push_back(id);
      }
      if (!game().InSight("YouJianTouGO")) break;
      game().Tap("YouJianTouGO");
    }
    return endings;
  }

  std::vector<int> Unlocked(RenWuType character) const {
    std::vector<int> unlocked;
    for (const int id : LocalizationData::End_All_csv.Ids()) {
      if (achievements.isChengJiuJieSuo(id, character)) unlocked.push_back(id);
    }
    return unlocked;
  }

  ChengJiuManager& achievements = ChengJiuManager::GetInstance();
  TongJiData& statistics = GameData::TongJi;
};

TEST_F(EndScreenTest, AFullRunListsAndUnlocksItsEndings) {
  // The two calls for ZhaiNan lie on either side of each limit: 3 and 4 requests, 99 and 100
  // colas, 0 and 1 prizes, 29 and 30 days.
  const auto habits = [&](int requests, int colas, int prizes, int days_away) {
    statistics.YaoQianCiShu = requests;
    statistics.KeLeCiShu = colas;
    statistics.Zhong1DengJiangCiShu = prizes;
    // A table with a single journey of one day, so that the number of trips equals the days away.
    GameConfig::LvYouConfig.Parse("LvYou", "id,day\r\n1001,1\r\n");
    statistics.LvYouQuGuoCiShuDic[1001] = days_away;
  };
  const auto win_awards = [] {
    GameData::HuoDong.isNianDuManHuaJia = GameData::HuoDong.isNianDuYouXiXinXing =
        GameData::HuoDong.isNianDuYinYueXinXing = true;
  };
  // Endings are listed in page order, the income tier first. The tiers begin at 150000, 300000,
  // 600000 and 1000000; a coin less gives the one below, and a negative income gives the lowest.
  const struct {
    RenWuType character;
    float income;
    std::function<void()> live;
    std::vector<int> endings;
  } runs[] = {
      {ZhaiNan, -500, [] {}, {20001, 90006}},
      {ZhaiNan, 149999, [&] { habits(3, 99, 0, 29); }, {20001, 90006}},
      {ZhaiNan, 150000, [&] { habits(4, 100, 1, 30); }, {20002, 90001, 90002, 90003, 90004, 90006}},
      {ZhaiNan, 1000000, win_awards, {20005, 90005, 90006}},
      {ZhaiNan, 0, [&] { story.LianXiRenDic.at(contact::kMother).isHuoZhe = false; }, {20001, 90007}},
      {ShenLv,
       300000,
       [&] {
         // Two open proposals are not a marriage, so this ends like staying single; only the 2 in
         // the next run leads to 91004.
         story.isNanDaYingJieHun = {1, 1, 0};
       },
       {20003, 91001, 91005}},
      {ShenLv,
       599999,
       [&] {
         story.isNanDaYingJieHun = {0, 2, 0};
       },
       {20003, 91001, 91004}},
      {ShenLv, 600000, [&] { story.isDieLaHei = true; }, {20004, 91002, 91005}},
      {ShenLv, 0, win_awards, {20001, 91001, 91005, 91003}},
      {BaiJvYi, 999999, win_awards, {20004, 92002, 92001, 92003}},
      {BaiJvYi, 0, [&] { habits(1, 100, 1, 30); }, {20001, 92003}},
      {BaiJvYi, 0, [&] { story.isGenBieRenJieHun = false; }, {20001, 92001, 92004}},
  };
  // A copy, because the expected endings are shortened below.
  for (auto run : runs) {
    SCOPED_TRACE(testing::PrintToString(run.endings));
    // Achievements outlast a run, and those of the previous row would be counted again.
    achievements.ChuShiHua();
    NewRun(GameModes::PuTong, run.character);
    // Set after NewRun, which starts the records afresh.
    statistics.ZongShouRu = run.income;
    run.live();
    End(ShiJianDaoLe);
    EXPECT_EQ(ReadEndings(), run.endings);
    EXPECT_TRUE(game().InSight("LinShiMiaoShu"));
    EXPECT_FALSE(game().InSight("YouJianTouGO"));
    // 90003 gets a page but is not unlocked by this, so it is taken out before the comparison.
    // Unlocked goes by the order of the table, not of the pages, hence the unordered match.
    std::erase(run.endings, 90003);
    EXPECT_THAT(Unlocked(run.character), testing::UnorderedElementsAreArray(run.endings));
  }
}

TEST_F(EndScreenTest, ARunCutShortHasOnePageAndSetsNoRecord) {
  // Both modes show the same page, but only PuTong unlocks the ending.
  const std::pair<EndTextType, int> causes[] = {
      {PeiWeiYueJinPoChan, 10001}, {ESi, 10002}, {CuSi, 10003}, {JiuBingBuYi, 10004}, {YaLiManLe, 11001}};
  for (const GameModes mode : {GameModes::KunNan, GameModes::PuTong}) {
    for (const auto& [cause, ending] : causes) {
      NewRun(mode, ShenLv);
      statistics.ZongShouRu = 5000;
      End(cause);
      EXPECT_FALSE(game().InSight("YouJianTouGO"));
      EXPECT_EQ(ReadEndings(), std::vector{ending});
      EXPECT_EQ(achievements.isChengJiuJieSuo(ending, ShenLv), mode == GameModes::PuTong);
      // The 5000 earned must not count, because the run did not reach its end.
      EXPECT_EQ(achievements.BestShouRu(mode, ShenLv), 0);
    }
  }
}

TEST_F(EndScreenTest, OtherModesOpenOnTheSummaryAndKeepTheBestIncome) {
  // The lower income comes second, so 1234.5 has to survive both the later run and the restart.
  for (const float income : {1234.5f, 99.0f}) {
    NewRun(GameModes::FuJia, WuCai);
    statistics.ZongShouRu = income;
    End(ShiJianDaoLe);
    Play(
        "expect MiaoShuText 附加模式\nexpect MiaoShuText 吴才\nabsent ZuoJianTouGO\nabsent YouJianTouGO\nabsent TuImg");
    Restart();
    EXPECT_EQ(achievements.BestShouRu(GameModes::FuJia, WuCai), 1234.5f);
    EXPECT_FALSE(achievements.isAnyNew());
  }
}

TEST_F(EndScreenTest, TheSummaryTellsTheRunInFigures) {
  for (const RenWuType character : kMainCharacters) {
    NewRun(GameModes::PuTong, character);
    // Gives the attributes the values 1 to 6, which add up to the 21 expected below.
    for (const Attribute attribute : kAllAttributes) GameData::Player.Bonus(attribute) = 1.0f + IndexOf(attribute);
    // Every counter has a number of its own, so a figure in the wrong sentence would be noticed.
    // The empty journeys give the 0 days.
    statistics = {.ZhengCanCiShu = 11,
                  .YinLiaoCiShu = 12,
                  .KeLeCiShu = 13,
                  .LingShiCiShu = 14,
                  .YunDongTime = 15,
                  .WanYouXiTime = 16,
                  .YaoQianCiShu = 17,
                  .ZongShouRu = 18.5f,
                  .LvYouQuGuoCiShuDic = {}};
    End(ShiJianDaoLe);
    // Called only to turn to the summary, which comes last.
    ReadEndings();
    EXPECT_THAT(game().TextOf("MiaoShuText"),
                testing::EndsWith("人气  1\n创意  2\n编程  3\n美术  4\n写作  5\n音乐  6\n属性总和：21\n总收入：18.50"));
    const std::string days = game().TextOf("LinShiMiaoShu");
    EXPECT_THAT(days, testing::ContainsRegex("11顿饭.*12份饮料.*13份是可乐.*14包零食.*运动了15.*玩了16.*0天"));
    // The requests for money are left out for ShenLv alone.
    EXPECT_EQ(days.find("17次") != std::string::npos, character != ShenLv);

    // One page back is the last ending, which must not repeat the summary's figures.
    Play("tap ZuoJianTouGO\nabsent LinShiMiaoShu");
    EXPECT_THAT(game().TextOf("MiaoShuText"), Not(HasSubstr("总收入")));
  }
}

}  // namespace
}  // namespace oneroom
