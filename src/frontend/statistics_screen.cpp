#include "frontend/statistics_screen.h"

#include <string>

#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "events/story.h"
#include "platform/numbers.h"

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

std::string Count(int label, int count) { return GameUi(label) + std::to_string(count); }

}  // namespace

TongJiController::TongJiController()
    : Controller("TongJiController"), TongJiJieMian(this, "TongJiJieMian", GameUi(kTitle)) {
  TongJiJieMian.on_show = [this] { DaKaiJieMian_Qian(); };
  XiangFuMuYaoQianCiShuText.SetShown(InStoryOf(RenWuType::ZhaiNan));
}

void TongJiController::DaKaiJieMian_Qian() {
  const TongJiData& statistics = GameData::TongJi;
  ZongShouRuText.SetText(GameUi(kIncome) + Fixed(statistics.ZongShouRu, 2));
  ZongShouRuShuoMingText.SetText(GameUi(kIncomeNote));
  ZongZhiChuText.SetText(GameUi(kSpending) + Fixed(statistics.ZongZhiChu, 2));
  ZhengCanCiShuText.SetText(Count(kMeals, statistics.ZhengCanCiShu));
  KeLeCiShuText.SetText(Count(kColas, statistics.KeLeCiShu));
  WanYouXiZongShiJianText.SetText(Count(kGamingHours, statistics.WanYouXiTime));
  YunDongZongShiJianText.SetText(Count(kExerciseHours, statistics.YunDongTime));
  XiangFuMuYaoQianCiShuText.SetText(Count(kAskedParents, statistics.YaoQianCiShu));
  WaiChuLvXingZongShiJianText.SetText(Count(kTravelDays, statistics.LvYouZongDays()));
}

}  // namespace oneroom
