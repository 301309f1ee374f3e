/*
 * Sells a course together with the time that it takes, and then runs the clock through that time.
 * A row works out its terms when it is built, and its button checks them and takes the payment.
 * The controller then closes the screen and starts a routine that passes the hours behind an
 * overlay; FinishJump settles the course after the last of them. The course is enrolled before the
 * routine starts, so the next opening leaves it out.
 */
#include "services/courses/jump_screen.h"

#include <span>

#include "core/apartment/buff_bar.h"
#include "core/apartment/status_display.h"
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/save/save_screen.h"
#include "core/settings/settings_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/text.h"
#include "services/courses/course_catalogue.h"

namespace oneroom {

namespace {

// Real time for one hour of the game: a jump of 96 hours waits 96 * 0.02 = 1.92 seconds in all.
constexpr float kSecondsPerHour = 0.02f;

// The master classes, among others, have to be sat through.
std::span<const int> JumpableCourses(KeChengType type) {
  // These are static because the returned span still points into them after the call. The order of
  // the ids is the order of the rows.
  static constexpr std::array kZongHe = {40004, 40001, 40002, 40005, 40006, 40007, 40008};
  static constexpr std::array kMeiShu = {20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008, 20010, 20009, 20011};
  static constexpr std::array<std::span<const int>, kAllKeChengTypes.size()> kOfType = {kIds<10001, 10007>, kMeiShu,
                                                                                        kIds<30001, 30005>, kZongHe};
  return kOfType[IndexOf(type)];
}

void FinishJump(int course_id, int points) {
  KeChengData& course = KeChengManager::RecordOf(course_id);
  // The course is credited with its full length, whatever had been studied before. kJumped then
  // replaces the priority that Enrol set.
  course.YiXueXiTimeMin = course.XueXiZongTimeMin;
  KeChengManager::Complete(course_id, KeChengData::kJumped);
  GameData::Player.AddRandomAttributePoints(points);
  GameData::ChangJing.BuffGengGai(0);
  BuffController::GetInstance().UpdateTouXiang();
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

}  // namespace

// terms_ is declared ahead of the texts because they read the hours and the price from it.
TiaoYueShiKongCell::TiaoYueShiKongCell(int id)
    : CourseRow(id),
      terms_(course()),
      TimeText(this, "TimeText", HoursText(terms_.hours)),
      MoneyText(this, "MoneyText", std::to_string(terms_.price)),
      TiaoYueButton(this, "TiaoYueButton", WithLineBreaks(GameUi(game_ui::kJump)), [this] { DianJiTiaoYueShiKong(); }) {
  MiaoShuText.SetText(RequirementsAndGains() + '\n' +
                      Fill(GameUi(game_ui::kJumpRandomPoints), {{"[sx]", terms_.points}}));
}

void TiaoYueShiKongCell::DianJiTiaoYueShiKong() {
  SettingController::PlayButtonSound();
  const auto price = static_cast<float>(terms_.price);
  // The first check that fails decides the notice, and money is taken only when all three are
  // passed.
  if (!course().isDaDaoYaoQiu()) {
    ShowNotice(GameText(game_text::kJumpNotQualified));
  } else if (!CanAfford(price)) {
    ShowNotEnoughCash();
  } else if (IsIll()) {
    ShowNotice(GameText(game_text::kTooIllToJump));
  } else {
    Pay(price);
    KeChengManager::Enrol(course().ID);
    TiaoYueShiKongController::GetInstance().YunXingTiaoYue(course().ID, terms_);
  }
}

TiaoYueShiKongController::TiaoYueShiKongController()
    : Controller("TiaoYueShiKongController"),
      TiaoYueJieMian(this, "ShiKongTiaoYueJieMian", GameUi(game_ui::kTimeJumpTitle), GameUi(game_ui::kJumpNote)),
      EmptyText(&TiaoYueJieMian, "EmptyText", GameUi(game_ui::kNothingLeftToJump)) {
  TiaoYueJieMian.on_show = [this] {
    TiaoYueJieMian.XianJinGengXin();
    ZhuangRuTiaoYueKeCheng();
  };
}

void TiaoYueShiKongController::ZhuangRuTiaoYueKeCheng() {
  for (auto& page : pages_) {
    page.Content.Clear();
    for (const int id : JumpableCourses(page.type)) {
      // A bought course can no longer be jumped, even if its study has not begun.
      if (!KeChengManager::RecordOf(id).isGouMai) page.Content.Add(id);
    }
  }
}

void TiaoYueShiKongController::YunXingTiaoYue(int course_id, const JumpTerms& terms) {
  TiaoYueJieMian.GuanBiButton.Click();
  // The routine takes the terms by value, so it does not depend on the row that owns the originals
  // once it has been suspended.
  StartRoutine(TiaoYueJinCheng(course_id, terms));
}

// It is no action of the driver's: no meal and no sleep follow it, and skipping animations does not shorten it.
Routine TiaoYueShiKongController::TiaoYueJinCheng(int course_id, JumpTerms terms) {
  TimeAS.SetVolume(SettingsData::SoundVolume);
  TimeAS.Play(/*loop=*/true);
  GameData::Player.DangQianZhuangTai = PlayerZhuangTai::TimeTiaoYue;
  SaveController::GetInstance().ShowOverlay(GameUi(game_ui::kTimeFlies), "Icon/hourglass");
  // The wait gives control back after each hour; without it the whole span would pass in one go.
  for (int hour = 0; hour < terms.hours; ++hour) {
    PassMinutes(kMinutesPerHour);
    co_await Seconds{kSecondsPerHour};
  }
  FinishJump(course_id, terms.points);
  GameData::Player.DangQianZhuangTai = PlayerZhuangTai::PuTong;
  SaveController::GetInstance().HideOverlay();
  TimeAS.Stop();
}

}  // namespace oneroom
