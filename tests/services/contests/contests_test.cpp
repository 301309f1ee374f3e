/*
 * Tests the contests from the draw of a rank to the prize money. The Ranking tests call the
 * drawing and settling functions directly. The monthly contests run the same tests for stories,
 * illustrations and music, with a small struct naming what differs; a test signs up on the
 * activities page, works on the entry and moves the calendar to the judging. The game contest has
 * fixed opening days and is joined in a single action, and its prizes are paid on a later day.
 */
#include <map>

#include "careers/frame/contest_entries.h"
#include "core/clock/buffs.h"
#include "core/records/statistics_data.h"
#include "core/records/story_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/text.h"
#include "services/contests/ranking.h"
#include "services/service_test.h"

namespace oneroom {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Key;
using enum HuoDongZhuangTai;

std::string ResultLine(int row, int popularity, int money) {
  return Fill(GameText(row), {{"[n]", popularity}, {"[m]", money}});
}

using Ranking = ServiceTest;

TEST_F(Ranking, TheBestPlayerMayComeFourthAndTheWorstComesLast) {
  std::map<int, int> ranks;
  // Ordinary rivals reach at most 100 * 1.5 = 150 against 1000, so the places behind the first
  // come from the near rivals alone.
  for (int i = 0; i < 1000; ++i) ++ranks[DrawRank(1000, {100, 0.5f, 1.5f})];
  EXPECT_THAT(ranks, ElementsAre(Key(1), Key(2), Key(3), Key(4)));
  // Being first takes staying ahead of all three: 0.75 * 0.75 * 0.75 is about 0.422. One standard
  // deviation is about 16 draws, so the margin of 50 allows for roughly three.
  EXPECT_NEAR(ranks[1], 422, 50);  // each of three near rivals is ahead one time in four

  ranks.clear();
  // Even the weakest rival now has 3000 * 0.5 = 1500 against 1000, so no draw does better than 51.
  for (int i = 0; i < 1000; ++i) ++ranks[DrawRank(1000, {3000, 0.5f, 1.5f})];
  EXPECT_THAT(ranks, ElementsAre(Key(51), Key(52), Key(53)));
  // A rival's lead of 0.009 over a score of 0 is too small to cost the first place.
  EXPECT_EQ(DrawRank(0, {0.009f, 1, 1}), 1);
}

TEST_F(Ranking, EachBandOfRanksHasItsMoneyPopularityAndLine) {
  using enum HuoJiangQingKuang;
  struct Case {
    int rank, money, popularity, row;
    HuoJiangQingKuang prize;
  };
  // Ranks 2 and 3 share a band, as do 4 to 6. The text row is the first prize's row, 417, plus the
  // number of the band from 0 to 3.
  for (const Case& band : {Case{1, 12000, 800, 417, YiDengJiang}, Case{2, 6000, 600, 418, ErDengJiang},
                           Case{3, 6000, 600, 418, ErDengJiang}, Case{4, 3000, 400, 419, SanDengJiang},
                           Case{6, 3000, 400, 419, SanDengJiang}, Case{7, 0, 200, 420, WeiHuoJiang}}) {
    SCOPED_TRACE(band.rank);
    // Cleared for each band, so the checks below can compare whole amounts and not differences.
    apartment.money = player.RenQi_Other = GameData::TongJi.ZongShouRu = 0;
    EXPECT_EQ(SettleRank(HuoDongData::kMonthlyPrizes, band.rank, 417), band.prize);
    EXPECT_EQ(apartment.Money(), band.money);
    EXPECT_EQ(GameData::TongJi.ZongShouRu, band.money);
    EXPECT_EQ(player.RenQi_Other, band.popularity);
    EXPECT_THAT(Feed(), EndsWith(ResultLine(band.row, band.popularity, band.money)));
  }
}

TEST_F(Ranking, TheRivalsKnowSixTenthsOfAllCourses) {
  // Courses already in the lists would add to the totals below.
  GameData::World.QingKongWangKeList();
  for (const KeChengType type : kAllKeChengTypes) {
    GameData::World.WangKeList(type).push_back(std::make_shared<KeChengData>(
        KeChengData{.TG_ChuangYi = 10, .TG_BianCheng = 20, .TG_MeiShu = 30, .TG_XieZuo = 40, .TG_YinYue = 50}));
  }
  HuoDongData& record = GameData::HuoDong;
  // One course per type makes 4 * 10 = 40 for creativity, and six tenths of that are 24. The
  // others follow in the same way, such as 0.6 * 80 = 48.
  record.ChuShiHuaZhongZhi();
  EXPECT_THAT((std::array{record.KeChengChuangYiZhongZhi, record.KeChengBianChengZhongZhi, record.KeChengMeiShuZhongZhi,
                          record.KeChengXieZuoZhongZhi, record.KeChengYinYueZhongZhi}),
              testing::Pointwise(testing::FloatEq(), {24, 48, 72, 96, 120}));
}

// Tells the shared tests what is particular to one contest. kReference points to the field that
// sets the strength of the rivals, and the text rows are those for a refusal, an unfinished entry
// and the first prize. A further kind needs the same names and a place in Kinds.
struct ShortStory {
  static constexpr const auto& kEntries = kStoryEntries;
  static constexpr float HuoDongData::*kReference = &HuoDongData::KeChengXieZuoZhongZhi;
  static constexpr const char *kTab = "XieZuoToggle", *kCareerButton = "XieZuoButton";
  static constexpr int kLocked = game_text::kStoryContestSubjectLocked, kUnfinished = game_text::kStoryContestClosed,
                       kFirstPrize = game_text::kStoryContestFirstPrize;
};
struct Illustration {
  static constexpr const auto& kEntries = kIllustrationEntries;
  static constexpr float HuoDongData::*kReference = &HuoDongData::KeChengMeiShuZhongZhi;
  static constexpr const char *kTab = "MeiShuToggle", *kCareerButton = "HuiHuaButton";
  static constexpr int kLocked = game_text::kIllustrationContestThemeLocked,
                       kUnfinished = game_text::kIllustrationContestClosed,
                       kFirstPrize = game_text::kIllustrationContestFirstPrize;
};
struct Music {
  static constexpr const auto& kEntries = kMusicEntries;
  static constexpr float HuoDongData::*kReference = &HuoDongData::KeChengYinYueZhongZhi;
  static constexpr const char *kTab = "YinYueToggle", *kCareerButton = "YinYueButton";
  static constexpr int kLocked = game_text::kMusicContestThemeLocked, kUnfinished = game_text::kMusicContestClosed,
                       kFirstPrize = game_text::kMusicContestFirstPrize;
};

// Played by a robot, who needs no rest.
template <class Kind>
class MonthlyContests : public ServiceTest {
 protected:
  MonthlyContests() { Begin(GameModes::JiQiRen); }

  void OpenPage() { Play(std::string("tap HuoDongButton\ntap ") + Kind::kTab); }

  // Replaces the unlocked list with the current theme, without which signing up is refused. The
  // theme is read anew on each call, since it belongs to the current edition. The right-click
  // closes the page, so that the career button can be tapped next.
  void SignUp() {
    Kind::kEntries.career.unlocked = {contest.BenYueZhuTi};
    OpenPage();
    Play("tap CanSaiButton\nabsent CanSaiButton\nexpect ZhuangTaiText " +
         HuoDongText(game_huo_dong::kSignedUpUnfinished) + "\nright-click");
  }

  // The tests count on three sessions to complete an entry; after two it is still unfinished.
  void WorkOnEntry(int sessions) {
    for (int i = 0; i < sessions; ++i) Play(std::string("tap ") + Kind::kCareerButton + "\ntap GongZuoButton\nfinish");
  }

  Contest& contest = Kind::kEntries.contest;
};
using Kinds = testing::Types<ShortStory, Illustration, Music>;
TYPED_TEST_SUITE(MonthlyContests, Kinds);

TYPED_TEST(MonthlyContests, SigningUpNeedsTheThemeAndRoomForAnotherWork) {
  const auto& career = TypeParam::kEntries.career;
  // The base class depends on the type parameter, so inherited members are found only through
  // this->.
  this->OpenPage();
  this->game().Expect("MiaoShuText", career.AbilityName(this->contest.BenYueZhuTi));
  this->ExpectRefusal("CanSaiButton", GameText(TypeParam::kLocked));
  // With the theme unlocked and the career then filled with works, the lack of room is the reason
  // left for a refusal.
  career.unlocked = {this->contest.BenYueZhuTi};
  while (!career.IsFull()) career.Start({}, "", 1);
  this->ExpectRefusal("CanSaiButton", GameText(game_text::kWorksFull));
  EXPECT_EQ(this->contest.ZhuangTai, WeiBaoMing);
}

// The strongest rival scores 1.5 * (2 * 300 + 2 * 3000) / 3 = 3300, and the weakest 1100.
TYPED_TEST(MonthlyContests, EachEditionJudgesItsOwnEntryAsItWasSubmitted) {
  const auto& career = TypeParam::kEntries.career;
  GameData::HuoDong.KeChengChuangYiZhongZhi = 300;
  GameData::HuoDong.*TypeParam::kReference = 3000;
  this->SignUp();
  this->WorkOnEntry(3);
  // Raised once the first entry is finished, so the first judging must still go by the weaker
  // value and give no prize. The second entry is made with the bonus and wins one.
  this->player.Bonus(career.attribute) = 2200;
  // Day 28 ends the month without a judging; the result comes on day 29, the first of the next
  // month.
  this->BeginDay(28);
  EXPECT_EQ(this->contest.ZhuangTai, YiCanSai);
  this->BeginDay(29);
  EXPECT_EQ(career.history.at(0)->HuoJiangQingKuangNow, HuoJiangQingKuang::WeiHuoJiang);
  // The rows follow the prizes in order, so three after the first prize is the line for none.
  EXPECT_THAT(this->Feed(), HasSubstr(ResultLine(TypeParam::kFirstPrize + 3, 200, 0)));

  this->SignUp();
  this->WorkOnEntry(3);
  // The first day of the third month: 2 * 28 + 1.
  this->BeginDay(57);
  const int prize = static_cast<int>(career.history.at(1)->HuoJiangQingKuangNow);
  ASSERT_THAT(prize, testing::AnyOf(1, 2, 3));
  const int money = this->contest.prizes.JiangJin(prize);
  // The first edition paid nothing, so this prize is all that was added to the starting cash.
  EXPECT_EQ(this->apartment.Money(), this->kCash + static_cast<float>(money));
  EXPECT_THAT(this->Feed(), HasSubstr(ResultLine(TypeParam::kFirstPrize + prize - 1,
                                                 this->contest.prizes.RenQiJiangLi(prize), money)));
  EXPECT_EQ(this->contest.Index, 3);
}

TYPED_TEST(MonthlyContests, AnEntryThatCrossesMidnightIntoDay28IsLost) {
  const auto& career = TypeParam::kEntries.career;
  this->SignUp();
  this->WorkOnEntry(2);
  this->apartment.dayNum = 27;
  // A session begun at 22:00 runs past midnight, so the entry is finished on day 28, when sign-up
  // is already closed.
  this->apartment.minuteNum = 22 * 60;
  this->WorkOnEntry(1);
  // The entry is dropped altogether and is not kept as an ordinary work.
  EXPECT_TRUE(career.works.empty());
  EXPECT_TRUE(career.history.empty());
  EXPECT_THAT(this->Feed(), EndsWith(GameText(TypeParam::kUnfinished)));
  this->OpenPage();
  EXPECT_EQ(this->game().TextOf("ZhuangTaiText"), HuoDongText(game_huo_dong::kSignUpClosed));
  this->Play("absent CanSaiButton\nright-click");

  this->BeginDay(29);
  // Even an entry without a prize earns 200 popularity, so 0 shows that the lost one was not
  // judged at all.
  EXPECT_EQ(this->player.ZongRenQi(), 0);
  this->SignUp();
}

class GameContest : public ServiceTest {
 protected:
  static constexpr int kOpeningDay = 28 + 12;

  void OpenPage() { Play("tap HuoDongButton\ntap YouXiToggle"); }

  Contest& contest = GameData::HuoDong.YouXiZhiZuoBiSai;
};

TEST_F(GameContest, ItIsOpenFromDay12To18OfTheEvenMonths) {
  // With 28 days to a month, 40 and 46 are days 12 and 18 of the second month, and 39 and 47 lie
  // just outside. Days 12 and 68 are the 12th of odd months, and 96 is 84 + 12, in the fourth.
  for (const auto& [day, open] :
       {std::pair{12, false}, {39, false}, {40, true}, {46, true}, {47, false}, {68, false}, {96, true}}) {
    apartment.dayNum = day;
    OpenPage();
    EXPECT_EQ(game().InSight("CanSaiButton"), open) << day;
    game().Expect("YouXiZhiZuoBiSai/MiaoShuText",
                  open ? kProgramming.AbilityName(contest.BenYueZhuTi) : HuoDongText(game_huo_dong::kElementUnknown));
    game().RightClick();
  }
}

TEST_F(GameContest, JoiningNeedsHealthInspirationAndTheElement) {
  Begin(GameModes::FuJia, RenWuType::WuCai);
  apartment.dayNum = kOpeningDay;
  // A reference to the record itself, so assigning to it changes what the game sees. 14 is one
  // short of the 15 needed.
  int& inspiration = GameData::ShiJian.LingGan = 14;
  // All three obstacles stand at first and are lifted one at a time, which also fixes the order of
  // the refusals: illness, inspiration, element.
  AddBuff(BuffType::XiaoBing);
  OpenPage();
  ExpectRefusal("CanSaiButton", HuoDongText(game_huo_dong::kTooIllForContest));
  RemoveBuffs(BuffType::XiaoBing);
  ExpectRefusal("CanSaiButton", Fill(GameUi(game_ui::kContestNeedsInspiration), {{"[n]", 15}}));
  inspiration = 15;
  ExpectRefusal("CanSaiButton", HuoDongText(game_huo_dong::kElementLocked));
  // A refusal must not cost any inspiration.
  EXPECT_EQ(inspiration, 15);

  player.BianChengNengLiList = {contest.BenYueZhuTi};
  GameData::ShiJian.MeiRiLingGanList = {};
  Play("tap CanSaiButton\nfinish");
  EXPECT_EQ(contest.ZhuangTai, YiCanSai);
  EXPECT_EQ(inspiration, 0);
}

TEST_F(GameContest, OnlyThoseWhoJoinedArePaidOnDay22) {
  BeginDay(kOpeningDay);
  player.BianChengNengLiList = {contest.BenYueZhuTi};
  // Far above the rivals, so that the draw ends in one of the three prizes.
  player.BianCheng_Other = 90000;
  OpenPage();
  Play("tap CanSaiButton\nfinish\ntap HuoDongButton\nabsent CanSaiButton\nexpect ZhuangTaiText " +
       HuoDongText(game_huo_dong::kJoined) + "\nright-click");
  // The day before the payment, when the cash must still be untouched.
  BeginDay(28 + 21);
  EXPECT_EQ(apartment.Money(), kCash);
  BeginDay(28 + 22);
  EXPECT_THAT(apartment.Money() - kCash, testing::AnyOf(15000, 10000, 5000));

  const float cash = apartment.Money();
  BeginDay(57);
  // Day 22 of the fourth month, when the contest is held again. The player has not joined this
  // time, so the earlier entry must not be paid twice.
  BeginDay(84 + 22);
  EXPECT_EQ(apartment.Money(), cash);
}

TEST_F(ServiceTest, TheSignUpDialogForgetsItsTitleAndSignsNobodyUp) {
  Open("BaoMingJieMian");
  Play("type BiaoTiInput 春天\ntap BaoMingButton\nright-click\nabsent BaoMingJieMian");
  Open("BaoMingJieMian");
  EXPECT_EQ(game().Find("BiaoTiInput").text(), "");
  // The sign-up button was tapped with a title filled in, and still no work was started.
  EXPECT_TRUE(player.XieZuoWorkList.empty());
}

}  // namespace
}  // namespace oneroom
