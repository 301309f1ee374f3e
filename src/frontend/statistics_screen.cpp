/*
 * Fills the statistics panel's texts from GameData::TongJi whenever the panel's on_show runs, so
 * the figures are a snapshot and do not follow later changes by themselves.
 */
#include "frontend/statistics_screen.h"

#include <string>

#include "core/records/game_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "events/story.h"

namespace oneroom {

TongJiController::TongJiController()
    : Controller("TongJiController"), TongJiJieMian(this, "TongJiJieMian", GameUi(game_ui::kStatisticsTitle)) {
  TongJiJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  // Decided once, at construction: the count of requests to the parents shows only in the story of
  // ZhaiNan. The text is still filled below while it is hidden.
  XiangFuMuYaoQianCiShuText.SetShown(InStoryOf(RenWuType::ZhaiNan));
}

void TongJiController::DaKaiJieMian_Qian() {
  const TongJiData& statistics = GameData::TongJi;
  ZongShouRuText.SetText(GameUi(game_ui::kTotalIncome) + AmountText(statistics.ZongShouRu));
  ZongShouRuShuoMingText.SetText(GameUi(game_ui::kIncomeNote));
  ZongZhiChuText.SetText(GameUi(game_ui::kTotalSpending) + AmountText(statistics.ZongZhiChu));
  ZhengCanCiShuText.SetText(Labelled(game_ui::kMeals, statistics.ZhengCanCiShu));
  KeLeCiShuText.SetText(Labelled(game_ui::kColas, statistics.KeLeCiShu));
  WanYouXiZongShiJianText.SetText(Labelled(game_ui::kGamingHours, statistics.WanYouXiTime));
  YunDongZongShiJianText.SetText(Labelled(game_ui::kExerciseHours, statistics.YunDongTime));
  XiangFuMuYaoQianCiShuText.SetText(Labelled(game_ui::kAskedParents, statistics.YaoQianCiShu));
  // The travel days come from a method of the record, while the other figures are read straight
  // from its fields.
  WaiChuLvXingZongShiJianText.SetText(Labelled(game_ui::kTravelDays, statistics.LvYouZongDays()));
}

}  // namespace oneroom
