#include "careers/programming/game_form.h"

#include <vector>

#include "careers/frame/labels.h"
#include "careers/programming/market.h"
#include "core/payment.h"
#include "core/records/effect_texts.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using Market = BianChengManager;

// Rows of Game_UI.
constexpr int kScale = 6007;
constexpr int kScaleHint = 6008;
constexpr int kWhoMakesArt = 6009;
constexpr int kWhoMakesMusic = 6010;
constexpr int kByThePlayer = 6011;
constexpr int kTierTerms = 6015;
constexpr int kSmall = 6016;
constexpr int kMedium = 6017;
constexpr int kLarge = 6018;
constexpr int kFee = 6019;
constexpr int kNote = 6021;

constexpr int LeiXingXuanZeMaxNum = 2;
constexpr int YuanSuXuanZeMaxNum = 3;

constexpr PickRule kTypeRule{.career = kProgramming,
                             .ids = Market::LeiXingId,
                             .fewest = 1,
                             .most = LeiXingXuanZeMaxNum,
                             .heading = career_label::kGameTypes,
                             .hint = 6005,
                             .too_many = game_text::kTooManyGameTypes,
                             .too_few = game_text::kTooFewGameTypes};

constexpr PickRule kElementRule{.career = kProgramming,
                                .ids = Market::YuanSuId,
                                .fewest = YuanSuXuanZeMaxNum,
                                .most = YuanSuXuanZeMaxNum,
                                .heading = career_label::kGameElements,
                                .hint = 6006,
                                .too_many = game_text::kTooManyGameElements,
                                .too_few = game_text::kTooFewGameElements};

// By the player, or by one of the three tiers.
std::vector<std::string> WaysToMake(Attribute attribute, const Market::ByTier& quality, const Market::ByTier& fee) {
  std::vector<std::string> ways = {GameUi(kByThePlayer)};
  for (std::size_t i = 0; i < quality.size(); ++i) {
    ways.push_back(OutsourcingText(static_cast<int>(i) + 1) +
                   Fill(GameUi(kTierTerms),
                        {{"[name]", NameOf(attribute)}, {"[num1]", quality[i]}, {"[num2]", fee[i]}, {"[hc]", "\n"}}));
  }
  return ways;
}

}  // namespace

BianChengChuangZuoController::BianChengChuangZuoController()
    : CreationForm("YouXi", career_label::kGame, Fill(GameUi(kNote), {{"[n]", Market::WaiBaoDayJinDu}})),
      types_(AddPicks("LeiXing", kTypeRule)),
      elements_(AddPicks("YuanSu", kElementRule)),
      scale_(
          AddOptions("GuiMo", GameUi(kScale), GameUi(kScaleHint), {GameUi(kSmall), GameUi(kMedium), GameUi(kLarge)})),
      art_(AddOptions("MeiShu", GameUi(kWhoMakesArt), "",
                      WaysToMake(Attribute::MeiShu, Market::MeiShuWaiBaoZhiLiang, Market::MeiShuWaiBaoShiXin))),
      music_(AddOptions("YinYue", GameUi(kWhoMakesMusic), "",
                        WaysToMake(Attribute::YinYue, Market::YinYueWaiBaoZhiLiang, Market::YinYueWaiBaoShiXin))),
      charging_(AddFreeOrPaid(kPaidOption)) {}

GamePlan BianChengChuangZuoController::Plan() const {
  return {.types = types_.Picked(),
          .elements = elements_.Picked(),
          .scale = static_cast<GuiMo>(scale_.Chosen()),
          .art_tier = art_.Chosen(),
          .music_tier = music_.Chosen(),
          .paid = charging_.Chosen() == kPaidOption};
}

std::string BianChengChuangZuoController::Preview() const {
  const GamePlan plan = Plan();
  const auto hours = [&](Attribute attribute, YouXiZhanBiType discipline) {
    return NameOf(attribute) + Workload(plan.GetGongZuoShiJian(discipline));
  };
  return Lines({hours(Attribute::BianCheng, YouXiZhanBiType::BianCheng) + kGap +
                    hours(Attribute::MeiShu, YouXiZhanBiType::MeiShu) + kGap +
                    hours(Attribute::YinYue, YouXiZhanBiType::YinYue) + kGap +
                    hours(Attribute::XieZuo, YouXiZhanBiType::SheJi),
                Labelled(kFee, plan.GetZongWaiBaoFeiYong()) + kGap +
                    Labelled(career_label::kGamePrice, plan.GetYouXiShiJiShouJia())});
}

bool BianChengChuangZuoController::Create() {
  if (kWriting.IsFull()) return Refuse(game_text::kWritingFull);
  if (kPainting.IsFull()) return Refuse(game_text::kPaintingFull);
  if (kMusic.IsFull()) return Refuse(game_text::kMusicFull);
  if (kProgramming.IsFull()) return Refuse(game_text::kProgrammingFull);
  if (!CheckTitleAndPicks()) return false;
  const GamePlan plan = Plan();
  if (!CanAfford(static_cast<float>(plan.GetZongWaiBaoFeiYong()))) return Refuse(game_text::kCannotPayOutsourcing);
  StartGame(title(), plan);
  return true;
}

}  // namespace oneroom
