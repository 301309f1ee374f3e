/*
 * Runs practice, work and contest actions, mostly by tapping through the screens, and checks what
 * they leave behind in the attributes, the works, the history and the contest's state. Within a
 * test the clock and the attributes carry over from one action to the next, so the expected
 * numbers build on each other. The music contest tests start from EnterContest, which writes the
 * entry and its state straight into the game data instead of signing up on screen.
 */
#include "careers/career_test.h"
#include "careers/music/works.h"
#include "careers/painting/works.h"
#include "careers/writing/works.h"
#include "core/actions/action_driver.h"
#include "core/records/activities_data.h"
#include "core/records/story_data.h"
#include "core/settings/settings_data.h"
#include "core/tables/text_rows/game_ui.h"

namespace oneroom {
namespace {

class WorkActionTest : public CareerTest {
 protected:
  // A music contest's entry with so many hours left, late on the last day for entries.
  void EnterContest(int hours_left, int hour) {
    kMusic.Start(YinYueWorkType::YinYueBiSai, "曲", hours_left).HuoJiangQingKuangNow = HuoJiangQingKuang::CanSaiZhong;
    contest.ZhuangTai = HuoDongZhuangTai::YiBaoMing;
    SetClock(27, hour);
  }

  Contest& contest = GameData::HuoDong.YinYueBiSai;
};

TEST_F(WorkActionTest, EachCareerPractisesItsOwnAttribute) {
  // The state and the frame are checked while the action is still under way, before finish ends
  // it.
  SettingsData::isTiaoGuoDongHua = false;
  int creativity = 1000;
  for (const auto& [name, attribute, animation] : {std::tuple{"XieZuo", Attribute::XieZuo, "XieZuo"},
                                                   {"HuiHua", Attribute::MeiShu, "HuaHua"},
                                                   {"YinYue", Attribute::YinYue, "ZuoYinYue"},
                                                   {"BianCheng", Attribute::BianCheng, "BianCheng"}}) {
    Play("tap " + std::string(name) + "Button\ntap ZiYouLianXiButton");
    EXPECT_EQ(player.DangQianZhuangTai, PlayerZhuangTai::XueXi);
    EXPECT_THAT(game().Find("Frame1").state().sprite, testing::HasSubstr(animation));
    Play("finish");
    // Each attribute is practised once and ends at 1015, while all four practices raise
    // creativity: 1005, 1010, 1015, then 1020. The running total advances inside the check below.
    EXPECT_EQ(player.Total(attribute), 1015) << name;
    EXPECT_EQ(player.ZongChuangYi(), creativity += 5);
  }
  // The clock runs on through all four practices and ends at hour 1 of day 2.
  EXPECT_EQ(std::pair(apartment.DayNum(), apartment.Hour()), std::pair(2, 1));
}

TEST_F(WorkActionTest, FinishedWorksEnterTheHistoryWithTodaysAttributes) {
  StartArtBook("集", {3001}, {.pages = 40, .hours = 4, .sales_bonus = 0});
  StartStockTrack("曲", {1001, 3001});
  Work("HuiHua");
  Work("YinYue", 5);
  const HuiHuaWorkData& book = *kPainting.history.at(0);
  const YinYueWorkData& track = *kMusic.history.at(0);
  // The book takes one round of work, worth 15 art and 5 creativity. The track takes five more:
  // music gains 5 * 15 to reach 1075, and creativity goes on from the book's 1005 by 5 * 5 to
  // 1030. Each record must keep the values of the moment it was finished, not those at the end of
  // the test.
  EXPECT_EQ(std::tuple(book.ZuiHouWanChengMeiShuZhi, book.ZuiHouWanChengChuangYiZhi, book.FaBuTimeDay),
            std::tuple(1015, 1005, 1));
  EXPECT_EQ(std::tuple(track.ZuiHouWanChengYinYue, track.ZuiHouWanChengChuangYi, track.FaBuTimeDay, track.DanJia),
            std::tuple(1075, 1030, 2, 600));
  EXPECT_TRUE(kPainting.works.empty() && kMusic.works.empty());
}

TEST_F(WorkActionTest, AnEntryDoneBeforeMidnightIsSubmitted) {
  // Four hours from 19 end at 23, just inside the last day.
  EnterContest(4, 19);
  Work("YinYue");
  EXPECT_EQ(contest.ZhuangTai, HuoDongZhuangTai::YiCanSai);
  EXPECT_EQ(kMusic.history.at(0)->ZuiHouWanChengYinYue, 1015);
  Play("tap YinYueButton\nexpect DangQianWorkText 0/5\ntap LiShiToggle\nexpect MiaoShu2Text " +
       GameUi(game_ui::kContestJudging));
}

TEST_F(WorkActionTest, AnEntryWorkedOnPastTheCloseIsLost) {
  // Neither length fits before midnight: from 21, four hours end at 1 and eight at 5. The entry
  // must vanish from the works without reaching the history.
  for (const int hours_left : {4, 8}) {
    EnterContest(hours_left, 21);
    Work("YinYue");
    EXPECT_EQ(contest.ZhuangTai, HuoDongZhuangTai::BaoMingJieZhi) << hours_left;
    EXPECT_TRUE(kMusic.works.empty() && kMusic.history.empty()) << hours_left;
  }
}

TEST_F(WorkActionTest, WithdrawingAnEntryAsksNothingAndReopensTheSignUp) {
  EnterContest(12, 9);
  // The absent step follows the tap directly, because a question would be on screen at that
  // moment.
  Play("tap YinYueButton\ntap QuXiaoButton\nabsent TiShiText\nexpect DangQianWorkText 0/5");
  EXPECT_EQ(contest.ZhuangTai, HuoDongZhuangTai::WeiBaoMing);
}

TEST_F(WorkActionTest, TheGameContestScoresTheAttributesItHasJustRaised) {
  // Called on the driver itself, without a screen. The 48 hours take the clock from day 1 to day
  // 3.
  XingDongController::GetInstance().YouXiZhiZuoBiSai(48);
  Play("finish");
  EXPECT_EQ(apartment.DayNum(), 3);
  EXPECT_EQ(player.ZongShuXing(), 6200);
  EXPECT_EQ(player.TiLi(), 100) << "a robot does not tire";
  // The right side is read after the action, so it matches only if the score was taken once the
  // gains were in.
  EXPECT_EQ(GameData::HuoDong.DangQianYouXiZhiZuoBiSaiFenShu, 2 * (player.ZongBianCheng() + player.ZongChuangYi()) +
                                                                  player.ZongMeiShu() +
                                                                  (player.ZongYinYue() + player.ZongXieZuo()) / 2);

  // This run's character does tire: stamina falls to 0, and the entry must count all the same.
  NewRun(GameModes::LongTime);
  XingDongController::GetInstance().YouXiZhiZuoBiSai(48);
  Play("finish");
  EXPECT_EQ(player.TiLi(), 0);
  EXPECT_EQ(GameData::HuoDong.YouXiZhiZuoBiSai.ZhuangTai, HuoDongZhuangTai::YiCanSai);
}

TEST_F(WorkActionTest, WuCaiPaysInspirationForWorkButNotForPractice) {
  NewRun(GameModes::FuJia, RenWuType::WuCai);
  const XieZuoWorkData& novel = StartWriting(XieZuoWorkType::XiaoShuo, "书", {3001}, false);
  // Three is one short of what a round of work costs, so the work is refused.
  GameData::ShiJian.LingGan = 3;
  Play("tap XieZuoButton\ntap GongZuoButton");
  EXPECT_EQ(Dismiss(), GameUi(game_ui::kTooLittleInspiration));
  Play("tap ZiYouLianXiButton\nfinish");
  // Practice must have left the 3 untouched, for only then does one more make the 4 that the work
  // spends down to 0.
  ++GameData::ShiJian.LingGan;
  Work("XieZuo");
  EXPECT_TRUE(novel.IsDone());
  EXPECT_EQ(GameData::ShiJian.LingGan, 0);
}

}  // namespace
}  // namespace oneroom
