#include "events/story_widgets.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/apartment/furniture.h"
#include "core/records/apartment_data.h"
#include "core/settings/settings_screen.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "core/wording.h"
#include "events/hospital.h"
#include "events/outings.h"
#include "events/story.h"
#include "events/stress.h"
#include "events/suitors.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

namespace {

constexpr int kLastBlindDateDay = 168;
constexpr int kLastDateDay = 217;

constexpr float kGloomFrom = 50;
constexpr float kGloomSpan = 55;  // so that it never quite hides the room

const ShiJianData& story = GameData::ShiJian;

bool MayDate(std::size_t suitor) {
  return !story.isNanLaHei[suitor] && story.ZongYueHuiCiShu[suitor] >= 0 &&
         GameData::ChangJing.DayNum() <= kLastDateDay;
}

ui::Handler WithClick(void (*act)()) {
  return [act] {
    SettingController::PlayButtonSound();
    act();
  };
}

}  // namespace

StoryWidgets::StoryWidgets()
    : Controller("StoryWidgets"),
      JieShuYouXiShuoMingText(&YaLiTiaoAllGO, "JieShuYouXiShuoMingText", GameUi(game_ui::kStressEndsTheRun)),
      YaLiBianHuaButton(&YaLiTiaoAllGO, "YaLiBianHuaButton", GameUi(game_ui::kExplainStress),
                        [] { TipsController::GetInstance().EnterText(StressExplanation(), TipSize::kBig); }) {
  SetTip(YaLiBianHuaButton, StressExplanation, TipSize::kBig);
  SetTip(YaLiTiaoImg, StressExplanation, TipSize::kBig);
  ShuGangImgGO.SetShown(false);
  FaBingShuoMingGO.SetShown(false);
}

void StoryWidgets::Start() {
  JiaJuPfbController& menus = JiaJuPfbController::GetInstance();
  menus.QuYiYuanButton.on_click = WithClick(QuYiYuan);
  menus.KanWangMaMaButton.on_click = WithClick(KanWangMuQin);
  menus.Nan1YueHuiButton.on_click = WithClick([] { YueHui(kLibrarian); });
  menus.Nan2YueHuiButton.on_click = WithClick([] { YueHui(kVet); });
  GengXinKanWangXianShi();
  GengXinShenLvShiJianXianShi();
  GengXinBaiJvYiShiJianXianShi();
  GengXinFuJiaModeXianShi();
}

void StoryWidgets::GengXinKanWangXianShi() {
  const bool in_treatment = InStoryOf(RenWuType::ZhaiNan) && Mother().isXuYaoKanWang;
  JiaJuPfbController::GetInstance().KanWangMaMaButton.SetShown(in_treatment);
  ShouShuXiangGuanGO.SetShown(in_treatment);
  if (!in_treatment) return;
  ShouShuRiQiText.SetText(GameUi(game_ui::kSurgeryDate) + " " + ChangJingData::GetTimeString(ShiJianData::ShouShuDay) +
                          "    " + std::to_string(ShiJianData::ShouShuStartHour) + ":00");
  ShouShuChengGongLvGengXin();
}

void StoryWidgets::ShouShuChengGongLvGengXin() {
  const float chance = std::min(story.ShouShuChengGongLv, 1.0f);
  ShouShuChengGongLvText.SetText(Spaced(game_ui::kSurgeryChance, Percent(chance, 1)));
  ChengGongLvTiao.SetFill(chance);
}

void StoryWidgets::GengXinShenLvShiJianXianShi() {
  const bool hers = InStoryOf(RenWuType::ShenLv);
  JiaJuPfbController& menus = JiaJuPfbController::GetInstance();
  menus.XiangQinButton.SetShown(hers && GameData::ChangJing.DayNum() <= kLastBlindDateDay);
  menus.Nan1YueHuiButton.SetShown(hers && MayDate(kLibrarian));
  menus.Nan2YueHuiButton.SetShown(hers && MayDate(kVet));
  YaLiTiaoAllGO.SetShown(hers);
  if (hers) YaLiZhiGengXin();
}

void StoryWidgets::YaLiZhiGengXin() {
  const float stress = std::min(story.YaLiZhi(), kUnbearableStress);
  YaLiZhiText.SetText(GameUi(game_ui::kStress) + " " + Fixed(stress, 1) + "%");
  YaLiTiaoImg.SetFill(stress / kUnbearableStress);
  ShuGangImgGO.SetShown(stress > kGloomFrom);
  ShuGangImgGO.SetAlpha(std::max(stress - kGloomFrom, 0.0f) / kGloomSpan);
}

// He is too frail to travel.
void StoryWidgets::GengXinBaiJvYiShiJianXianShi() {
  const bool his = InStoryOf(RenWuType::BaiJvYi);
  JiaJuPfbController::GetInstance().LvYouButton.SetShown(!his);
  if (!his) return;
  ShowNote("Icon/ill", Fill(GameUi(game_ui::kIllnessRule),
                            {{"[n1]", ShiJianData::FaBingDayMin}, {"[n2]", ShiJianData::FaBingDayMax}}));
}

void StoryWidgets::GengXinFuJiaModeXianShi() {
  if (InFuJiaAs(RenWuType::WuCai)) {
    const std::string rule = Fill(GameUi(game_ui::kInspirationRule), {{"[n1]", ShiJianData::LingGanMin},
                                                                      {"[n2]", ShiJianData::LingGanMax},
                                                                      {"[n3]", ShiJianData::MeiRiLvYouLingGanZengJia}});
    ShowNote("Icon/inspiration", Labelled(game_ui::kInspiration, story.LingGan) + "\n" + rule);
  } else if (InFuJiaAs(RenWuType::ShiYi)) {
    ShowNote("Icon/memory", Fill(GameUi(game_ui::kMemoryRule), {{"[n1]", ShiJianData::KeChengHuiTuiTime},
                                                                {"[n2]", Percent(ShiJianData::ShiYiBaiFenBi, 0)}}));
  }
}

void StoryWidgets::ShowNote(std::string_view icon, std::string_view text) {
  FaBingShuoMingGO.SetSprite(icon);
  FaBingShuoMingText.SetText(text);
  FaBingShuoMingGO.SetShown(true);
}

}  // namespace oneroom
