/*
 * Checks the story's timetable one minute at a time: which event a row sends, to whom, and what it
 * changes. TimetableAt jumps to the minute and runs the rows once, so the order of the calls is
 * the story's order, and a repeated call runs a row again. State that would take weeks to reach,
 * such as affection, friends or the number of dates, is written into the records first.
 */
#include "core/records/apartment_data.h"
#include "events/chat_screen.h"
#include "events/story_test.h"
#include "events/suitors.h"
#include "events/surgery.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Timetable = StoryTest;

TEST_F(Timetable, ARowActsInItsOwnMinuteAndOnlyInThePuTongMode) {
  NewRun(GameModes::LongTime, RenWuType::ZhaiNan);
  TimetableAt(99, 10, 1);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 0);

  Restart();
  Begin(RenWuType::ZhaiNan);
  // Three near misses of day 99 at 10:01: a minute early, the right minute in another hour, and
  // the right time on another day.
  TimetableAt(99, 10, 0);
  TimetableAt(99, 12, 1);
  TimetableAt(71, 10, 1);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 0);
  TimetableAt(99, 10, 1);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 11001);
}

TEST_F(Timetable, AnIgnoredMotherWritesAgainAndLeavesHerSavings) {
  Begin(RenWuType::ZhaiNan);
  TimetableAt(32, 9, 1);
  TimetableAt(38, 9, 1);
  EXPECT_EQ(Mother().LastShiJianID, 10008);
  Mother().isShengRiZhuFu = true;  // last year's wish does not count
  // The wish flag set above does not count for this birthday, so the next midnight still brings
  // 10007.
  TimetableAt(64, 8, 1);
  TimetableAt(65, 0, 1);
  EXPECT_EQ(Mother().LastShiJianID, 10007);
  EXPECT_EQ(Mother().HaoGan, 37);

  // One coin beforehand shows that the 100000 are added to the money and do not replace it.
  apartment.money = 1;
  TimetableAt(171, 19, 1);
  EXPECT_EQ(apartment.Money(), 100001);
}

TEST_F(Timetable, TheDiagnosisFollowsHerAffection) {
  Begin(RenWuType::ZhaiNan);
  // From 21 upwards the fee is flat at 2000. Below that it climbs by about 34.5 a point: 690 from
  // 20 down to 0, and 310 more down to -9.
  const struct {
    int affection;
    float chance;
    int fee;
  } cases[] = {{45, 0.25f, 2000}, {21, 0.01f, 2000}, {20, 0.01f, 2030}, {0, 0.01f, 2720}, {-9, 0.01f, 3030}};
  for (const auto& [affection, chance, fee] : cases) {
    Mother().HaoGan = affection;
    Diagnose();
    EXPECT_EQ(story.ShouShuChengGongLv, chance) << affection;
    EXPECT_EQ(story.DanWeiYongYaoFei, fee) << affection;
  }
}

TEST_F(Timetable, TheSurgeryDependsOnTheSeedAndTheChanceAlone) {
  Begin(RenWuType::ZhaiNan);
  story.ShouShuSuiJiZhongZhi = 10001;  // draws 5000 on every platform
  story.ShouShuChengGongLv = 0.5f;
  EXPECT_TRUE(SurgerySucceeds());

  // Against the draw of 5000 a chance of 0.5 was just enough, so equality succeeds; 0.4999 falls
  // short by one.
  story.ShouShuChengGongLv = 0.4999f;
  Mother().isXuYaoKanWang = true;
  TimetableAt(187, 9, 0);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 11007);
  TimetableAt(187, 12, 0);
  EXPECT_EQ(Contact(contact::kSystem).LastShiJianID, 11008);
  EXPECT_FALSE(Mother().isHuoZhe);
  TimetableAt(212, 9, 1);
  EXPECT_EQ(Mother().LastShiJianID, 11006);
}

TEST_F(Timetable, HerFatherAddsStressAndHerCousinASnackEvenToAFullFridge) {
  Begin(RenWuType::ShenLv);
  TimetableAt(9, 10, 1);
  EXPECT_EQ(story.YaLiZhi(), 12);
  // One more than the fridge holds, so the last snack has to get in past the limit.
  const int too_many = apartment.BingXiangRongLiang() + 1;
  for (int i = 0; i < too_many; ++i) TimetableAt(13, 13, 1);
  // Has to stop the test on a mismatch, since back() on an empty list is undefined.
  ASSERT_EQ(apartment.BingXiangLingShiList.size(), too_many);
  EXPECT_EQ(apartment.BingXiangLingShiList.back()->BaoZhiDay(), GameConfig::FoodConfig.Int(32001, "baozhiqi"));
}

TEST_F(Timetable, ASuitorsLinesWaitForHerAndComeEarliestFirst) {
  Begin(RenWuType::ShenLv);
  // A reference to the live queue, so every check below sees its current state.
  std::vector<int>& waiting = story.NanShiJianDaiFaSheng[kLibrarian];
  // The days are out of order and 17 comes twice, to show the sorting and the treatment of
  // duplicates.
  for (const int day : {31, 17, 17}) TimetableAt(day, 9, 1);
  TimetableAt(32, 11, 30);
  EXPECT_EQ(waiting.size(), 3) << "not yet a friend";

  BefriendSuitor(kLibrarian);
  TimetableAt(33, 11, 30);
  EXPECT_EQ(waiting.size(), 3) << "his greeting is unanswered";

  // With no reply to give, the greeting no longer holds the queue up.
  story.AllShiJianDic.at(22001).replies[0].HuiFuID = -1;  // no reply, like 0
  TimetableAt(34, 11, 30);
  EXPECT_EQ(Contact(2003).LastShiJianID, 22006);
  // Three lines were waiting and one is left: the earliest was sent, and its duplicate went with
  // it.
  EXPECT_THAT(waiting, ElementsAre(22010));
}

TEST_F(Timetable, OnlyTheSwindlerWritesDuringADate) {
  Begin(RenWuType::ShenLv);
  story.isNanHaoYou = {true, true, true};
  story.NanShiJianDaiFaSheng[kVet] = {23009};
  player.DangQianZhuangTai = PlayerZhuangTai::YueHui;
  // The first call is the swindler's own minute; the second is the time at which waiting lines are
  // sent, and the vet's stays unsent.
  TimetableAt(16, 11, 1);
  TimetableAt(16, 11, 30);
  EXPECT_EQ(Contact(2004).LastShiJianID, 0);
  EXPECT_EQ(Contact(2005).LastShiJianID, 24005);
}

TEST_F(Timetable, AProposalTakesFourDatesAndTheRivalWithdraws) {
  Begin(RenWuType::ShenLv);
  story.isNanHaoYou = {true, true, false};
  ShiJianController::GetInstance().ZhuangRuLianXiRen();
  // Three dates are one too few for the librarian and four are enough for the vet, so only the vet
  // proposes on these two days.
  story.ZongYueHuiCiShu = {3, 4, -1};
  story.NanShiJianDaiFaSheng[kVet] = {23024};
  TimetableAt(199, 20, 1);
  TimetableAt(200, 20, 1);
  EXPECT_EQ(story.isNanDaYingJieHun, (std::array{0, 1, 0}));
  EXPECT_THAT(story.NanShiJianDaiFaSheng[kVet], IsEmpty());

  Answer(22900, 2290001);
  EXPECT_EQ(Contact(2004).LastShiJianID, 23902) << "his open proposal is taken back";

  // With the vet already married, the librarian's fourth date brings 22903 instead of the proposal
  // 22900.
  story.isNanDaYingJieHun = {0, 2, 0};
  story.ZongYueHuiCiShu[kLibrarian] = 4;
  TimetableAt(206, 20, 1);
  EXPECT_EQ(Contact(2003).LastShiJianID, 22903) << "he comes too late";
}

TEST_F(Timetable, ThePhotosStopBelowMinusTwentyFour) {
  Begin(RenWuType::BaiJvYi);
  NPCData& her = Contact(contact::kExPartner);
  her.HaoGan = -25;
  TimetableAt(42, 20, 30);
  EXPECT_THAT(her.LianXiRenXiaoXiList, IsEmpty());
  her.HaoGan = -24;
  // The same minute again, so the one point of affection is all that differs.
  TimetableAt(42, 20, 30);
  EXPECT_EQ(her.LastShiJianID, 31004);
}

}  // namespace
}  // namespace oneroom
