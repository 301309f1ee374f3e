/*
 * Tests the small random events by counting them. Begin swaps the event tables for plain ones,
 * Publish adds finished works of a chosen age, and Tally plays 3000 days and returns how often
 * each line came up. The results are random, so they are compared with a range around the expected
 * number.
 */
#include <map>
#include <memory>

#include "core/feed/feed.h"
#include "core/records/apartment_data.h"
#include "core/records/world_data.h"
#include "events/story_test.h"

namespace oneroom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Pair;

class MinorEvents : public StoryTest {
 protected:
  // Each event only posts its id and its work's name, and revives by 1.
  void Begin(GameModes mode = GameModes::PuTong) {
    // A test may call Begin twice, and the restart keeps the works and figures of the first run
    // out of the second.
    Restart();
    NewRun(mode, RenWuType::ShenLv);
    // Day 100 leaves room for works published up to 61 days ago.
    apartment.dayNum = 100;
    std::string numbers = "id,ShuaiJianXiShu,RenQi\r\n";
    std::string texts = "id,des\r\n";
    // The loop takes its ids from the table in use, which is why both tables are replaced after it
    // has finished. Events from 90000 on get no work name.
    for (const int id : GameConfig::XiaoShiJianConfig.Ids()) {
      numbers += std::to_string(id) + ",1,0\r\n";
      texts += std::to_string(id) + "," + std::to_string(id) + (id < 90000 ? "[name]\r\n" : "\r\n");
    }
    GameConfig::XiaoShiJianConfig.Parse("XiaoShiJian", numbers);
    LocalizationData::Game_XiaoShiJian_csv.Parse("Game_XiaoShiJian", texts);
  }

  // How often each line was posted in 3000 days.
  std::map<std::string, int> Tally() {
    std::map<std::string, int> times;
    for (int day = 0; day < 3000; ++day) {
      // Stress starts each day at 10, away from the limits of its range, so that no change is cut
      // off. The differences are added up in stress.
      story._YaLiZhi = 10;
      PostToFeed("dawn");
      story.XiaoShiJianFaSheng();
      stress += story.YaLiZhi() - 10;
      game().Wait(0.04);
      // The marker posted before the events separates this day's lines from older ones. The list
      // is read backwards from its end until the marker turns up, so the marker has to be posted
      // first.
      for (auto line = GameData::World.XiaoXiStringList.rbegin(); *line != "dawn"; ++line) ++times[*line];
    }
    return times;
  }

  // The list holds shared pointers, so the reference returned stays good when more works are
  // added.
  template <class Work>
  Work& Publish(SharedList<Work>& history, const char* name, int days_ago) {
    Work& work = AddTo(history);
    work.Name = name;
    work.FaBuTimeDay = apartment.DayNum() - days_ago;
    return work;
  }

  // This sum runs over all calls of Tally in a test and is not set back by Begin.
  float stress = 0;
};

// Allows a third either way, so About(120) accepts 80 to 160.
auto About(int times) { return AllOf(Ge(times * 2 / 3), Le(times * 4 / 3)); }

// Thirty days is the last age that counts as fresh. From day 31 a serial needs 50000 readings, and
// 49999 are too few. The abandoned one stays out although it is new and much read, and so does the
// drawing that is no serial.
TEST_F(MinorEvents, LuckFindsFreshOrMuchReadSerialsButNoAbandonedOne) {
  Begin();
  XieZuoWorkData& fresh = Publish(player.XieZuoChuangZuoLiShiList, "fresh", 30);
  Publish(player.XieZuoChuangZuoLiShiList, "read", 31).YueDuLiang = 50000;
  Publish(player.XieZuoChuangZuoLiShiList, "obscure", 31).YueDuLiang = 49999;
  XieZuoWorkData& abandoned = Publish(player.XieZuoChuangZuoLiShiList, "abandoned", 0);
  abandoned.SetIsQiKeng(true);
  abandoned.YueDuLiang = 100000;
  Publish(player.HuiHuaChuangZuoLiShiList, "commission", 0);
  HuiHuaWorkData& classic = Publish(player.HuiHuaChuangZuoLiShiList, "classic", 31);
  classic.WorkType = HuiHuaWorkType::ManHuaLianZai;
  classic.isWanJie = true;
  classic.YueDuLiang = 100000;
  player.RenQi_Other = 6000;  // but nothing is sold, so no trouble comes

  auto times = Tally();
  EXPECT_THAT(times, ElementsAre(Pair("10001read", About(120)), Pair("10004fresh", About(240)),
                                 Pair("20002classic", About(180)), Pair("20003classic", About(60))));
  // The coefficient starts at 1 and each event adds the 1 from the table, so it repeats the count.
  EXPECT_EQ(fresh.YueDuLiangShuaiJianXiShu, 1 + times["10004fresh"]);
  EXPECT_THAT(-stress, About(300));
}

TEST_F(MinorEvents, OnlyAGoodGameIsPraisedAndLessAsItAges) {
  Begin();
  const auto release = [this](int days_ago, float quality) -> BianChengWorkData& {
    BianChengWorkData& game = Publish(player.BianChengChuangZuoLiShiList, "", days_ago);
    game.BianChengZhanBi = 1;
    while (game.YouXiZhiLiang() < quality) game.ZuiHouWanChengChuangYi = ++game.ZuiHouWanChengBianCheng;
    return game;
  };
  // Three of the games have the same quality and differ in age alone, with 7 and 8 days on either
  // side of a limit. The first game is new but falls short in quality, and its coefficient must
  // stay at 1.
  const auto &middling = release(0, 5990), &fresh = release(7, 16000), &older = release(8, 16000),
             &old = release(61, 16000);
  Tally();
  EXPECT_EQ(middling.XiaoLiangShuaiJianXiShu, 1);
  // Twice the reference quality doubles both the chance and the gain.
  EXPECT_NEAR(fresh.XiaoLiangShuaiJianXiShu, 360, 60);
  EXPECT_NEAR(older.XiaoLiangShuaiJianXiShu, 240, 55);
  EXPECT_NEAR(old.XiaoLiangShuaiJianXiShu, 48, 25);
}

TEST_F(MinorEvents, TroubleNeedsFameAndIsCommonerInTheHardMode) {
  Begin();
  Publish(player.YinYueChuangZuoLiShiList, "album", 0).isChuBan = true;
  player.RenQi_Other = 1000;
  EXPECT_THAT(Tally(), IsEmpty());
  player.RenQi_Other = 2000;
  EXPECT_THAT(Tally(), ElementsAre(Pair("90001", About(86)), Pair("90005", About(43))));
  // Each event adds 1 to stress, 86 + 43 = 129. The first tally posted nothing and so adds nothing
  // to the sum.
  EXPECT_THAT(stress, About(129));

  Begin(GameModes::KunNan);
  Publish(player.YinYueChuangZuoLiShiList, "album", 0).isChuBan = true;
  player.RenQi_Other = 6000;
  // Five events of about 143 each make some 715 in the hard mode, against 129 above, though the
  // fame is higher here too.
  EXPECT_THAT(Tally(), ElementsAre(Pair("90002", About(143)), Pair("90003", About(143)), Pair("90004", About(143)),
                                   Pair("90005", About(143)), Pair("90006", About(143))));
}

TEST_F(MinorEvents, AnEffectIsPointsOrAShareOfThePopularity) {
  Begin();
  GameConfig::XiaoShiJianConfig.Parse("XiaoShiJian", "id,RenQi\r\n1,-30.9\r\n2,0.1\r\n");
  LocalizationData::Game_XiaoShiJian_csv.Parse("Game_XiaoShiJian", "id,des\r\n1,[rq]\r\n2,[rq]\r\n");
  player.RenQi_Other = 1030;
  // -30.9 is a number of points. The fraction is dropped, 1030 - 30 = 1000, and the text shows the
  // amount without its sign.
  EXPECT_EQ(story.XiaoShiJianYingXiangFaDong(1), "30");
  EXPECT_EQ(player.ZongRenQi(), 1000);
  // 0.1 is a share: a tenth of 1000 is 100, and chance spreads it from 50 to 150. The text has to
  // name the same amount that was added.
  const int gain = std::stoi(story.XiaoShiJianYingXiangFaDong(2));
  EXPECT_THAT(gain, AllOf(Ge(50), Le(150)));
  EXPECT_EQ(player.ZongRenQi(), 1000 + gain);
}

}  // namespace
}  // namespace oneroom
