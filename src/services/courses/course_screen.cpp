#include "services/courses/course_screen.h"

#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/game_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "services/courses/course_catalogue.h"
#include "services/courses/study.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kLength = 1003;
constexpr int kFree = 1008;
constexpr int kStudy = 1009;
constexpr int kFinished = 1010;
constexpr int kTitle = 23000;
constexpr int kNote = 23001;

}  // namespace

KeChengCellController::KeChengCellController(int id)
    : CourseRow(id),
      GouMaiButton(&WeiGouMaiGO, "GouMaiButton", GameUi(label::kBuy), [this] { GouMaiKeCheng(); }),
      XueXiButton(&YiGouMaiGO, "XueXiButton", GameUi(kStudy),
                  [this] { WangKeController::GetInstance().KaiShiXueXi(course()); }),
      JieKeGO(this, "JieKeGO", GameUi(kFinished)) {
  XianShiXinXi();
}

void KeChengCellController::XianShiXinXi() {
  const KeChengData& record = course();
  MiaoShuText.SetText(GameUi(kLength) + "  " + HoursText(record.XueXiZongTimeHour()) + '\n' + RequirementsAndGains());
  JiaGeText.SetText(record.JiaGe > 0 ? Shortest(record.JiaGe) : GameUi(kFree));
  JinDuTiao.SetFill(record.XueXiJinDu());
  JinDuNumText.SetText(Percent(record.XueXiJinDu(), 1));
  DanCiXueXiTimeHour.SetText(HoursText(record.DanCiXueXiTime()));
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
    KeChengManager::Enrol(record.ID);
    XianShiXinXi();
  }
}

WangKeController::WangKeController()
    : Controller("WangKeController"), WangKe(this, "WangKe", GameUi(kTitle), GameUi(kNote)) {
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
  for (auto& page : pages_) {
    for (KeChengCellController* row : page.Content.rows()) row->XianShiXinXi();
  }
}

void WangKeController::KaiShiXueXi(const KeChengData& course) {
  WangKe.GuanBiButton.Click();
  WangKeXueXi(course.DanCiXueXiTime(), course.ID);
}

}  // namespace oneroom
