/*
 * Lists the courses on offer and lets the player buy and study them. Each opening rebuilds the
 * rows from the world's lists, while the state that a row shows comes from the player's record. A
 * paid course goes from the row's button through AskToBuy to a confirmation and on to
 * ZhiJieJiaRuKeCheng, which takes the money; a free one is enrolled at once. Studying closes the
 * screen and hands over to WangKeXueXi.
 */
#include "services/courses/course_screen.h"

#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/courses/course_catalogue.h"
#include "services/courses/study.h"

namespace oneroom {

KeChengCellController::KeChengCellController(int id)
    : CourseRow(id),
      GouMaiButton(&WeiGouMaiGO, "GouMaiButton", GameUi(game_ui::kBuy), [this] { GouMaiKeCheng(); }),
      XueXiButton(&YiGouMaiGO, "XueXiButton", GameUi(game_ui::kStudy),
                  [this] { WangKeController::GetInstance().KaiShiXueXi(course()); }),
      JieKeGO(this, "JieKeGO", GameUi(game_ui::kCourseFinished)) {
  XianShiXinXi();
}

void KeChengCellController::XianShiXinXi() {
  const KeChengData& record = course();
  MiaoShuText.SetText(GameUi(game_ui::kCourseLength) + "  " + HoursText(record.XueXiZongTimeHour()) + '\n' +
                      RequirementsAndGains());
  JiaGeText.SetText(record.JiaGe > 0 ? Shortest(record.JiaGe) : GameUi(game_ui::kFreeCourse));
  JinDuTiao.SetFill(record.XueXiJinDu());
  JinDuNumText.SetText(Percent(record.XueXiJinDu(), 1));
  DanCiXueXiTimeHour.SetText(HoursText(record.DanCiXueXiTime()));
  // The three conditions exclude each other, so exactly one group is visible. Being finished
  // counts only once the course is bought.
  WeiGouMaiGO.SetShown(!record.isGouMai);
  YiGouMaiGO.SetShown(record.isGouMai && !record.IsFinished());
  JieKeGO.SetShown(record.isGouMai && record.IsFinished());
}

void KeChengCellController::GouMaiKeCheng() {
  SettingController::PlayButtonSound();
  const KeChengData& record = course();
  if (record.isGouMai) return;
  if (!record.isDaDaoYaoQiu()) {
    ShowNotice(GameText(game_text::kCourseNotQualified));
  } else if (!CanAfford(record.JiaGe)) {
    ShowNotEnoughCash();
  } else if (record.JiaGe > 0) {
    WangKeController::GetInstance().AskToBuy(record);
  } else {
    // Nothing is paid here, and no other row shows this course's state, so this one alone is
    // redrawn.
    KeChengManager::Enrol(record.ID);
    XianShiXinXi();
  }
}

WangKeController::WangKeController()
    : Controller("WangKeController"),
      WangKe(this, "WangKe", GameUi(game_ui::kCoursesTitle), GameUi(game_ui::kCoursesNote)) {
  WangKe.on_show = [this] {
    WangKe.XianJinGengXin();
    ZhuangRuKeCheng();
  };
}

void WangKeController::ZhuangRuKeCheng() {
  for (auto& page : pages_) {
    page.Content.Clear();
    for (const auto& offer : GameData::World.WangKeList(page.type)) page.Content.Add(offer->ID);
  }
}

void WangKeController::AskToBuy(const KeChengData& course) {
  // The prompt is given a text and an action index but no course, so the id has to be kept here
  // for ZhiJieJiaRuKeCheng.
  DangQianKD = course.ID;
  AskToConfirm(Fill(GameText(game_text::kConfirmCoursePurchase), {{"[m]", Shortest(course.JiaGe)}}),
               QueRenIndex::JiaRuWangKe);
}

// The rows keep their places until the screen is opened again, so that none jumps away under the finger.
void WangKeController::ZhiJieJiaRuKeCheng() {
  if (!DangQianKD) return;
  Pay(KeChengManager::RecordOf(*DangQianKD).JiaGe);
  WangKe.XianJinGengXin();
  KeChengManager::Enrol(*DangQianKD);
  // Only the course's id was kept, not the row that asked, so every row reads its record again.
  for (auto& page : pages_) {
    for (KeChengCellController* row : page.Content.rows()) row->XianShiXinXi();
  }
}

void WangKeController::KaiShiXueXi(const KeChengData& course) {
  WangKe.GuanBiButton.Click();
  WangKeXueXi(course.DanCiXueXiTime(), course.ID);
}

}  // namespace oneroom
