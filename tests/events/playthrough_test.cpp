/*
 * Lives whole runs day by day and checks how each story ends. Every day the player waits, reads
 * the chat and does errands, and the choice of replies decides the outcome. A test steers this by
 * setting the slots after Begin and before LiveToTheLastDay; afterwards it compares the collected
 * event ids and the story's records. The slots and the collected ids belong to the fixture, so
 * they outlast the restart halfway.
 */
#include <map>
#include <set>

#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/statistics_data.h"
#include "events/story_test.h"
#include "events/suitors.h"

// The three stories as they are shipped, each played by taps to both of its outcomes.
namespace oneroom {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Playthrough : public StoryTest {
 protected:
  // Reads the chat and runs the day's errands at noon and at nine in the evening. Halfway, saves and starts anew.
  void LiveToTheLastDay() {
    LiveUntil(112);
    game().Save();
    Restart();
    game().ContinueRun(GameModes::PuTong);
    LiveUntil(ChangJingData::ZongDay1);
    EXPECT_FALSE(IsRunOver());
  }

  // Slots count from 1, in the order in which the replies are listed.
  std::map<int, int> slot_for;  // by event; otherwise the usual one
  int usual_slot = 1;
  std::set<int> read;  // the events that the player found in the chat

 private:
  // The day is compared after the evening's chat, so the target day is itself lived until about
  // 21:00 before the loop ends.
  void LiveUntil(int day) {
    while (apartment.DayNum() < day) {
      WaitFor(12);
      ReadChat();
      RunErrands();
      WaitFor(21);
      ReadChat();
    }
  }

  // Earning and eating are not what is tested here.
  void WaitFor(int hour) {
    // Refilled before each wait, so that neither want nor debt should end the run early and a
    // treatment can be paid.
    apartment.money = 200000;
    for (const Need need : kAllNeeds) player.SetNeed(need, 100);
    // Minutes to the next time the clock shows this hour, through midnight if need be: from 21:00
    // to 12 it is (720 - 1260 + 1440) % 1440 = 900. At exactly that hour it is 0, not a whole day.
    const int minutes = (hour * kMinutesPerHour - apartment.MinuteNum() + kMinutesPerDay) % kMinutesPerDay;
    PassMinutesIn(PlayerZhuangTai::TimeTiaoYue, minutes);
  }

  void ReadChat() {
    if (!game().InSight("ShiJianButtonNew")) return;
    // The ids are gathered first, so that the dictionary is not being walked while the taps below
    // change the story.
    std::vector<int> unread;
    for (const auto& [id, npc] : story.LianXiRenDic) {
      if (!npc.isChaKan) unread.push_back(id);
    }
    for (const int id : unread) {
      OpenChat(id);
      // A reference, not a copy: a reply can bring a follow-up event, and the loop has to see the
      // new LastShiJianID. It ends when there is no event or nothing to choose.
      const NPCData& npc = Contact(id);
      while (npc.LastShiJianID != 0) {
        read.insert(npc.LastShiJianID);
        const int offered = static_cast<int>(RowsOf("Replies").size());
        if (offered == 0) break;
        const int slot = slot_for.contains(npc.LastShiJianID) ? slot_for[npc.LastShiJianID] : usual_slot;
        // A slot beyond the list falls back to the last reply, and rows count from 0: slot 3 with
        // two replies taps row 1.
        game().Tap("Replies/" + std::to_string(std::min(slot, offered) - 1) + "/Reply");
        game().Wait(1.1);
      }
    }
    game().Tap("ShiJianJieMian/GuanBiButton");
  }

  void RunErrands() {
    // Treated before the date, because being ill can be a reason for refusal.
    if (IsIll()) {
      GoOut("QuYiYuanButton");
      Play("tap QueRenButton\nfinish");
    }
    const int dates = story.ZongYueHuiCiShu[kLibrarian];
    // Remainder 6 is met on day 6 and again on day 20, which keeps to weekends and to two dates a
    // month. The dates stop once there are enough for a marriage.
    if (dates >= 0 && dates < ShiJianData::JieHunYaoQiuYueHuiCiShu && apartment.Day() % 14 == 6) {
      GoOut("Nan1YueHuiButton");
      game().WaitForAction();
    }
  }
};

TEST_F(Playthrough, MotherRecoversWithMedicine) {
  Begin(RenWuType::ZhaiNan);
  LiveToTheLastDay();
  EXPECT_TRUE(Mother().isHuoZhe);
  EXPECT_FALSE(Mother().isXuYaoKanWang);
  EXPECT_THAT(read, IsSupersetOf({10001, 10004, 10005, 11001, 11003, 11004, 11013, 11011, 11009, 11010}));
  // 10007 is what a mother whose birthday was ignored writes, so it must not turn up here.
  EXPECT_THAT(read, Not(Contains(10007)));
  EXPECT_EQ(GameData::TongJi.YaoQianCiShu, 0);
}

TEST_F(Playthrough, MotherDiesUntreated) {
  Begin(RenWuType::ZhaiNan);
  usual_slot = 2;
  LiveToTheLastDay();
  EXPECT_FALSE(Mother().isHuoZhe);
  EXPECT_EQ(Mother().LastShiJianID, 11006);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 11005);
  EXPECT_EQ(GameData::TongJi.YaoQianCiShu, 12);  // twice a month until her death
}

TEST_F(Playthrough, ShenLvMarriesTheLibrarian) {
  Begin(RenWuType::ShenLv);
  Play("tap DianNao\ntap XiangQinButton\ntap 2003/JiaWeiHaoYouButton\ntap XiangQinJieMian/GuanBiButton");
  LiveToTheLastDay();
  // 2 marks the marriage; 1 would be a proposal still open.
  EXPECT_EQ(story.isNanDaYingJieHun, (std::array{2, 0, 0}));
  EXPECT_THAT(read, IsSupersetOf({22001, 22006, 22010, 22013, 22019, 22020, 22024, 22026, 22028, 22030, 22900, 22901}));
  EXPECT_THAT(read, IsSupersetOf({20001, 20014, 21001}));
  EXPECT_EQ(story.DieXiaoXiIndex, 14);
}

TEST_F(Playthrough, ShenLvStaysAloneAndBlocksHerFatherAndTheSwindler) {
  Begin(RenWuType::ShenLv);
  Play("tap DianNao\ntap XiangQinButton\ntap 2004/JiaWeiHaoYouButton\ntap 2005/JiaWeiHaoYouButton\nright-click");
  usual_slot = 2;
  // Only event 20003 gets its third reply. The father's messages then stop at index 3, against 14
  // in the run that keeps listening.
  slot_for[20003] = 3;
  LiveToTheLastDay();
  EXPECT_TRUE(story.isDieLaHei);
  EXPECT_EQ(story.DieXiaoXiIndex, 3);
  EXPECT_EQ(story.isNanDaYingJieHun, (std::array{0, 0, 0}));  // she never met the vet
  EXPECT_THAT(read, IsSupersetOf({23009, 23011, 23015, 23020, 23022, 23023, 23024}));
  EXPECT_THAT(read, IsSupersetOf({24005, 24009, 24012, 24017, 24021, 24025, 24031, 24033}));
  EXPECT_TRUE(story.isNanLaHei[kSwindler]);
}

TEST_F(Playthrough, BaiJvYiWinsHerBack) {
  Begin(RenWuType::BaiJvYi);
  LiveToTheLastDay();
  EXPECT_THAT(read, IsSupersetOf({30001, 31001, 31002, 31004, 31005, 31007, 31010, 31012, 31015, 33001, 34004}));
  EXPECT_FALSE(story.isGenBieRenJieHun);
  EXPECT_EQ(story.BGMIndex, 1);
  EXPECT_THAT(host.clips, Contains("happy"));
  EXPECT_EQ(GameData::TongJi.YaoQianCiShu, 8);
}

TEST_F(Playthrough, BaiJvYiLosesHer) {
  Begin(RenWuType::BaiJvYi);
  // Where fewer than three replies are offered, this takes the last one.
  usual_slot = 3;
  LiveToTheLastDay();
  EXPECT_THAT(read, Contains(32004));
  EXPECT_THAT(read, Not(Contains(31015)));
  EXPECT_TRUE(story.isGenBieRenJieHun);
  EXPECT_EQ(story.BGMIndex, 2);
  EXPECT_EQ(GameData::TongJi.YaoQianCiShu, 0);
}

}  // namespace
}  // namespace oneroom
