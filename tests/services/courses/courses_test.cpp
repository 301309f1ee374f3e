/*
 * Plays the course screen and the jump screen by scripted taps, then compares the records behind
 * them with worked figures. Tests write a course straight into the manager's table with Define,
 * act on it, and read back money, attributes, clock and row order. Define hands out a reference
 * into that table, so a requirement set afterwards reaches the screen, and a purchase made on the
 * screen shows in the test's own variable.
 */
#include "core/clock/buffs.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "services/courses/course_catalogue.h"
#include "services/courses/jump_terms.h"
#include "services/service_test.h"

namespace oneroom {
namespace {

using testing::ElementsAre;

class Courses : public ServiceTest {
 protected:
  // A course that anybody may take, and that teaches 120 points of art.
  static KeChengData& Define(int id, float price, int minutes) {
    // The right-hand side is built in full before it is assigned, so Type and YouXianJi still hold
    // their old values when they are read. Fields not named here fall back to their defaults,
    // which drops the requirements the table had.
    KeChengData& course = KeChengManager::RecordOf(id);
    course = {.Type = course.Type,
              .ID = id,
              .XueXiZongTimeMin = minutes,
              .YouXianJi = course.YouXianJi,
              .TG_MeiShu = 120,
              .JiaGe = price};
    return course;
  }

  // Looked up from technique 2001, so finishing this course is expected to put 2001 into
  // HuiHuaNengLiList.
  static int TechniqueCourse() { return GameConfig::HuiHuaNengLiConfig.Int(2001, "js_kecheng"); }
};

TEST_F(Courses, APaidCourseNeedsItsRequirementsTheCashAndAConfirmation) {
  KeChengData& course = Define(40005, 600, 600);
  course.YQ_ChuangYi = 10;
  // One short of the price while the requirement fails too, so the first refusal shows that the
  // requirement is checked before the cash.
  apartment.money = 599;
  Open("WangKe");
  ExpectRefusal("40005/GouMaiButton", GameText(game_text::kCourseNotQualified));
  player.ChuangYi_Other = 10;
  ExpectRefusal("40005/GouMaiButton", GameText(game_text::kNotEnoughCash));

  apartment.money = 600;
  // Dismissing the notice that names the price must leave the course unbought; QueRenButton
  // completes the sale.
  Play("tap 40005/GouMaiButton\nexpect TiShiText 600\ntap DismissButton");
  EXPECT_FALSE(course.isGouMai);
  Play("tap 40005/GouMaiButton\ntap QueRenButton\nabsent 40005/GouMaiButton\nexpect 40005/DanCiXueXiTimeHour 4");
  EXPECT_TRUE(course.isGouMai);
  EXPECT_EQ(game().TextOf("WangKe/XianJinText"), "0.00");
}

TEST_F(Courses, BoughtCoursesLeadByPriceOnceTheScreenIsOpenedAgain) {
  Define(40007, 900, 600);
  Define(40009, 0, 600);
  Open("WangKe");
  const std::vector<std::string> before = RowsOf("Content");
  // The free course is bought at the first tap, without the notice a paid one raises. Rows keep
  // their places until the screen is opened again, when price 0 comes before 900.
  Play("tap 40007/GouMaiButton\ntap QueRenButton\ntap 40009/GouMaiButton\nabsent TiShiText");
  EXPECT_EQ(RowsOf("Content"), before);

  game().RightClick();
  Open("WangKe");
  EXPECT_EQ(RowsOf("Content")[0], "40009");
  EXPECT_EQ(RowsOf("Content")[1], "40007");
}

TEST_F(Courses, StudyGoesInBlocksAndHalfAnHourLeftCountsAsDone) {
  Begin(GameModes::JiQiRen);  // no trips to the toilet in between
  const int id = TechniqueCourse();
  const std::string row = std::to_string(id);
  Define(id, 0, 6 * 60 + 30);
  // Emptied so that the check after the first block proves the technique is not given early.
  player.HuiHuaNengLiList.clear();
  Open("WangKe");
  Play("tap MeiShuToggle\ntap " + row + "/GouMaiButton\ntap " + row + "/XueXiButton\nfinish\nabsent WangKe");
  // One block is 240 of the 390 minutes, and the points follow that share: 120 * 240 / 390 = 73.8,
  // counted as 74. The same share is the 61.5% shown on reopening.
  EXPECT_EQ(MinutesPlayed(), 240);
  EXPECT_EQ(player.ZongMeiShu(), 74);
  EXPECT_TRUE(player.HuiHuaNengLiList.empty());

  Open("WangKe");
  Play("expect " + row + "/JinDuNumText 61.5%\ntap " + row + "/XueXiButton\nfinish");
  // Of the 150 minutes left, 120 are played and the last 30 are waived.
  EXPECT_EQ(MinutesPlayed(), 360);
  EXPECT_THAT(player.HuiHuaNengLiList, ElementsAre(2001));
  Open("WangKe");
  EXPECT_EQ(RowsOf("Content").back(), row);
  Play("expect " + row + "/JieKeGO " + GameUi(game_ui::kCourseFinished) + "\nabsent XueXiButton");

  KeChengManager::Complete(id, KeChengData::kStudied);  // as when it was forgotten and studied again
  EXPECT_THAT(player.HuiHuaNengLiList, ElementsAre(2001));
}

TEST_F(Courses, JumpTermsFollowTheCoursesLengthAndPrice) {
  struct Case {
    int minutes;
    float course_price;
    int hours, price, points;
  };
  // 2400 minutes are 40 hours and become a jump of 128, which is 3.2 for each hour of study; 600
  // minutes give 32. At 59 minutes there are no hours to pay for, so the course's own price
  // remains and shows the rounding to tens, with halves going to the even ten: 125 becomes 120 and
  // 135 becomes 140.
  for (const Case& expected : {Case{2400, 300, 128, 1730, 128}, Case{600, 0, 32, 360, 32}, Case{59, 125, 0, 120, 0},
                               Case{59, 135, 0, 140, 0}}) {
    const JumpTerms terms(Define(40001, expected.course_price, expected.minutes));
    EXPECT_EQ(std::tie(terms.hours, terms.price, terms.points),
              std::tie(expected.hours, expected.price, expected.points));
  }
}

TEST_F(Courses, AJumpIsRefusedToTheUnqualifiedThePoorAndTheIll) {
  KeChengData& course = Define(40001, 300, 2400);
  course.YQ_XieZuo = 1;
  // One short of the 1730 worked out above, with the requirement unmet and an illness running.
  // Lifting the obstacles one by one fixes the order of the three checks.
  apartment.money = 1729;
  AddBuff(BuffType::XiaoBing);
  Open("ShiKongTiaoYueJieMian");
  ExpectRefusal("40001/TiaoYueButton", GameText(game_text::kJumpNotQualified));
  player.XieZuo_Other = 1;
  ExpectRefusal("40001/TiaoYueButton", GameText(game_text::kNotEnoughCash));
  apartment.money = 1730;
  ExpectRefusal("40001/TiaoYueButton", GameText(game_text::kTooIllToJump));
  EXPECT_FALSE(course.isGouMai);
}

TEST_F(Courses, AJumpAcrossAMonthsEndPaysItsBillsWhileTheNeedsStandStill) {
  const int id = TechniqueCourse();
  const std::string row = std::to_string(id);
  const KeChengData& course = Define(id, 300, 2400);
  // The jump lasts 128 hours, or 5 days and 8 hours, which from day 26 carries it over the end of
  // the month.
  apartment.dayNum = 26;
  player.SetBaoShi(5);
  // With satiety at 5 and cash at hand the meal plan would have reason to act, so the unchanged
  // satiety and the exact cash below show that it rests during the jump.
  GameData::World.isTaoCanJiHua = true;
  const int start = MinutesPlayed();
  const auto bills = static_cast<float>(apartment.HouseRent() + apartment.BroadbandFeiMonth());

  Open("ShiKongTiaoYueJieMian");
  Play("tap MeiShuToggle\ntap " + row + "/TiaoYueButton\nexpect SaveText " + GameUi(game_ui::kTimeFlies));
  EXPECT_EQ(player.DangQianZhuangTai, PlayerZhuangTai::TimeTiaoYue);
  EXPECT_THAT(host.clips, testing::Contains("TimeAS"));
  game().WaitForAction();

  EXPECT_EQ(MinutesPlayed() - start, 128 * 60);
  EXPECT_EQ(apartment.Money(), kCash - 1730 - bills);
  EXPECT_EQ(player.BaoShi(), 5);
  EXPECT_EQ(player.DangQianZhuangTai, PlayerZhuangTai::PuTong);
  // The course's own 120 points, and 128 from the jump terms.
  EXPECT_EQ(player.ZongShuXing(), 120 + 128);
  EXPECT_EQ(course.YouXianJi, KeChengData::kJumped);
  EXPECT_THAT(player.HuiHuaNengLiList, testing::Contains(2001));
  Open("ShiKongTiaoYueJieMian");
  EXPECT_THAT(RowsOf("Content"), testing::Not(testing::Contains(row)));
}

}  // namespace
}  // namespace oneroom
