#include "frontend/statistics_screen.h"

#include <string>

#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "events/story.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kIncome = 801;
constexpr int kSpending = 802;
constexpr int kMeals = 803;
constexpr int kColas = 804;
constexpr int kGamingHours = 805;
constexpr int kExerciseHours = 806;
constexpr int kAskedParents = 807;
constexpr int kTravelDays = 808;
constexpr int kIncomeNote = 809;
constexpr int kTitle = 24021;

}  // namespace

TongJiController::TongJiController()
    : Controller("TongJiController"), TongJiJieMian(this, "TongJiJieMian", GameUi(kTitle)) {
  TongJiJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  XiangFuMuYaoQianCiShuText.SetShown(InStoryOf(RenWuType::ZhaiNan));
}

void TongJiController::DaKaiJieMian_Qian() {
  const TongJiData& statistics = GameData::TongJi;
  ZongShouRuText.SetText(GameUi(kIncome) + AmountText(statistics.ZongShouRu));
  ZongShouRuShuoMingText.SetText(GameUi(kIncomeNote));
  ZongZhiChuText.SetText(GameUi(kSpending) + AmountText(statistics.ZongZhiChu));
  ZhengCanCiShuText.SetText(Labelled(kMeals, statistics.ZhengCanCiShu));
  KeLeCiShuText.SetText(Labelled(kColas, statistics.KeLeCiShu));
  WanYouXiZongShiJianText.SetText(Labelled(kGamingHours, statistics.WanYouXiTime));
  YunDongZongShiJianText.SetText(Labelled(kExerciseHours, statistics.YunDongTime));
  XiangFuMuYaoQianCiShuText.SetText(Labelled(kAskedParents, statistics.YaoQianCiShu));
  WaiChuLvXingZongShiJianText.SetText(Labelled(kTravelDays, statistics.LvYouZongDays()));
}

}  // namespace oneroom
