/*
 * The form for starting a game. The options are gathered into one plan, which works out the hours,
 * the outsourcing fee and the price. The preview and the start both use such a plan, so the player
 * is shown the same figures the game is started with. Creation is refused if a career is full, the
 * title or picks fail, or the fee cannot be paid.
 */
#include "careers/programming/game_form.h"

#include <vector>

#include "careers/frame/labels.h"
#include "careers/programming/market.h"
#include "core/payment.h"
#include "core/records/effect_texts.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/wording.h"
#include "platform/text.h"

namespace oneroom {

namespace {

using Market = BianChengManager;

constexpr int LeiXingXuanZeMaxNum = 2;
constexpr int YuanSuXuanZeMaxNum = 3;

// One or two types will do, unlike the elements below, where exactly three are needed.
constexpr PickRule kTypeRule{.career = kProgramming,
                             .ids = Market::LeiXingId,
                             .fewest = 1,
                             .most = LeiXingXuanZeMaxNum,
                             .heading = game_ui::kGameTypes,
                             .hint = game_ui::kPickGameTypesHint,
                             .too_many = game_text::kTooManyGameTypes,
                             .too_few = game_text::kTooFewGameTypes};

constexpr PickRule kElementRule{.career = kProgramming,
                                .ids = Market::YuanSuId,
                                .fewest = YuanSuXuanZeMaxNum,
                                .most = YuanSuXuanZeMaxNum,
                                .heading = game_ui::kGameElements,
                                .hint = game_ui::kPickGameElementsHint,
                                .too_many = game_text::kTooManyGameElements,
                                .too_few = game_text::kTooFewGameElements};

// By the player, or by one of the three tiers.
std::vector<std::string> WaysToMake(Attribute attribute, const Market::ByTier& quality, const Market::ByTier& fee) {
  // The player comes first, so position 0 means no outsourcing and positions 1 to 3 are the tiers.
  // Plan relies on this order when it uses the position as the tier.
  std::vector<std::string> ways = {GameUi(game_ui::kByThePlayer)};
  for (std::size_t i = 0; i < quality.size(); ++i) {
    // quality and fee are read at the same index, so the two tables must list the tiers in the
    // same order. Index 0 is shown as tier 1.
    ways.push_back(OutsourcingText(static_cast<int>(i) + 1) +
                   Fill(GameUi(game_ui::kTierTerms),
                        {{"[name]", NameOf(attribute)}, {"[num1]", quality[i]}, {"[num2]", fee[i]}, {"[hc]", "\n"}}));
  }
  return ways;
}

}  // namespace

// The lists are created by the initialisers in the order the members are declared in the class.
// The scale options run small, medium, large, and Plan casts their position to GuiMo, so the two
// orders must agree.
BianChengChuangZuoController::BianChengChuangZuoController()
    : CreationForm("YouXi", game_ui::kGame, Fill(GameUi(game_ui::kGameNote), {{"[n]", Market::WaiBaoDayJinDu}})),
      types_(AddPicks("LeiXing", kTypeRule)),
      elements_(AddPicks("YuanSu", kElementRule)),
      scale_(AddOptions("GuiMo", GameUi(game_ui::kScale), GameUi(game_ui::kScaleHint),
                        {GameUi(game_ui::kSmallGame), GameUi(game_ui::kMediumGame), GameUi(game_ui::kLargeGame)})),
      art_(AddOptions("MeiShu", GameUi(game_ui::kWhoMakesArt), "",
                      WaysToMake(Attribute::MeiShu, Market::MeiShuWaiBaoZhiLiang, Market::MeiShuWaiBaoShiXin))),
      music_(AddOptions("YinYue", GameUi(game_ui::kWhoMakesMusic), "",
                        WaysToMake(Attribute::YinYue, Market::YinYueWaiBaoZhiLiang, Market::YinYueWaiBaoShiXin))),
      charging_(AddFreeOrPaid(kPaidOption)) {}

// Reads the form as it stands, without checking it, so a plan may hold too few types or elements.
// Create checks the picks before it makes its own plan.
GamePlan BianChengChuangZuoController::Plan() const {
  return {.types = types_.Picked(),
          .elements = elements_.Picked(),
          .scale = static_cast<GuiMo>(scale_.Chosen()),
          .art_tier = art_.Chosen(),
          .music_tier = music_.Chosen(),
          .paid = charging_.Chosen() == kPaidOption};
}

// Runs before the form is complete, so it must cope with a plan whose picks are still missing.
std::string BianChengChuangZuoController::Preview() const {
  const GamePlan plan = Plan();
  // The attribute gives the label and the discipline gives the hours. They are passed separately
  // because the writing attribute goes with the design discipline, SheJi.
  const auto hours = [&](Attribute attribute, YouXiZhanBiType discipline) {
    return NameOf(attribute) + Workload(plan.GetGongZuoShiJian(discipline));
  };
  return Lines({hours(Attribute::BianCheng, YouXiZhanBiType::BianCheng) + kGap +
                    hours(Attribute::MeiShu, YouXiZhanBiType::MeiShu) + kGap +
                    hours(Attribute::YinYue, YouXiZhanBiType::YinYue) + kGap +
                    hours(Attribute::XieZuo, YouXiZhanBiType::SheJi),
                Labelled(game_ui::kOutsourcingFee, plan.GetZongWaiBaoFeiYong()) + kGap +
                    Labelled(game_ui::kGamePrice, plan.GetYouXiShiJiShouJia())});
}

// All four careers need room, even when art and music are outsourced. The checks stop at the first
// full one, so with painting and music both full the player is told about painting.
bool BianChengChuangZuoController::Create() {
  if (kWriting.IsFull()) return Refuse(game_text::kWritingFull);
  if (kPainting.IsFull()) return Refuse(game_text::kPaintingFull);
  if (kMusic.IsFull()) return Refuse(game_text::kMusicFull);
  if (kProgramming.IsFull()) return Refuse(game_text::kProgrammingFull);
  if (!CheckTitleAndPicks()) return false;
  // The plan is taken after the picks have passed, and the same one is used for the fee and the
  // start.
  const GamePlan plan = Plan();
  // The fee is the last check, so a player short of money hears of it once everything else is in
  // order.
  if (!CanAfford(static_cast<float>(plan.GetZongWaiBaoFeiYong()))) return Refuse(game_text::kCannotPayOutsourcing);
  StartGame(title(), plan);
  return true;
}

}  // namespace oneroom
