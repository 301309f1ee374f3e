/*
 * Holds the rules shared by works of different careers: progress and pay, the requirements of
 * commissions, and the readers of serials. Commission checks and the penalty for abandoning a
 * serial go through the global GameData::Player. A serial's reader gain combines its theme factors
 * with a decay factor that new chapters can raise.
 */
#include "core/records/work_data.h"

#include <utility>

#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "platform/numbers.h"

namespace oneroom {

float WorkData::JinDu() const {
  // Work that needs no hours counts as complete, which also keeps zero out of the divisor.
  if (Time <= 0) return 1;
  return std::min(RoundTo(static_cast<float>(YiGongZuoTime) / static_cast<float>(Time), progress_decimals_), 1.0f);
}

float WorkData::Money() const { return RoundTo(money, 2); }

// Starts from the pay rounded to two decimals, then drops the fraction: 99.99 at a multiple of 3
// gives 299.
int CommissionWork::PeiKuan() const { return TruncateToInt(Money() * static_cast<float>(WeiYueBeiShu)); }

bool CommissionWork::IsQualified(std::span<const Requirement> own, std::span<const int> unlocked) const {
  const PlayerData& player = GameData::Player;
  // Popularity and creativity are checked for every commission; own adds the requirements
  // particular to a career.
  if (player.ZongRenQi() < YQ_RenQi || player.ZongChuangYi() < YQ_ChuangYi) return false;
  for (const auto& [attribute, total] : own) {
    if (player.Total(attribute) < total) return false;
  }
  return ContainsAll(unlocked, NengLiXuQiuID);
}

std::string CommissionWork::AttributeRequirementText(std::span<const Requirement> own) const {
  std::string text = RequirementItem(Attribute::RenQi, static_cast<float>(YQ_RenQi));
  text += RequirementItem(Attribute::ChuangYi, static_cast<float>(YQ_ChuangYi));
  for (const auto& [attribute, total] : own) text += RequirementItem(attribute, static_cast<float>(total));
  return ItemsOrNone(std::move(text));
}

std::string CommissionWork::AbilityRequirementText(const ReadCSV& names, std::span<const int> unlocked) const {
  std::string text;
  for (const int id : NengLiXuQiuID) text += RequirementItem(NameIn(names, id), Contains(unlocked, id));
  return ItemsOrNone(std::move(text));
}

void Serial::SetIsQiKeng(bool abandoned) {
  _isQiKeng = abandoned;
  if (!abandoned) return;
  // Takes back half the popularity its readers are worth: 8000 readers cost 2 points. Each call
  // with true deducts again, and false refunds nothing.
  GameData::Player.RenQi_Other -= static_cast<float>(YueDuLiang) / (2 * PlayerData::YueDuLiangZhuanRenQiChangLiang);
}

float Serial::TiCaiZuHeXiShu() const { return CombinationFactor(GameConfig::ZongTiCaiZuHeList, XieZuoTiCaiList); }

float Serial::BenYueLiuXingXiShu() const {
  return TrendFactor(GameData::World.XieZuoLiuXingTiCaiList, XieZuoTiCaiList, 0.1f);
}

void Serial::SetChapters(int chapters, float revival_per_chapter) {
  // Must run before zhangJieNum is overwritten, as only the added chapters count: going from 10 to
  // 12 at 0.1 each adds 0.2.
  YueDuLiangShuaiJianXiShu += revival_per_chapter * static_cast<float>(chapters - zhangJieNum);
  zhangJieNum = chapters;
}

int Serial::ReaderGain(float appeal) const {
  if (YueDuLiangShuaiJianXiShu <= 0 || _isQiKeng) return 0;
  float gain = appeal * TiCaiZuHeXiShu() * BenYueLiuXingXiShu() * YueDuLiangShuaiJianXiShu;
  if (isFuFei) gain /= PlayerData::MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu;
  if (isWanJie) gain *= 1.5f;
  // An appeal of 1000 with all factors at 1 gives 300 for a finished paid serial: 1000 / 5 * 1.5.
  return TruncateToInt(gain);
}

float Serial::ReaderIncome(int readers, float price) const {
  return isFuFei ? RoundTo(static_cast<float>(readers) * price, 2) : 0;
}

float TrendFactor(std::span<const int> trending, std::span<const int> chosen, float step) {
  float factor = 1;
  for (const int id : trending) {
    // The step is added per trending entry, so two matches at 0.1 give 1.2, and repeats in chosen
    // add nothing.
    if (Contains(chosen, id)) factor += step;
  }
  return factor;
}

const std::string& OutsourcingText(int tier) {
  // Tier 1 maps to the first text row; 0 and anything outside 1 to 3 give the "none" text.
  return tier >= 1 && tier <= 3 ? GameUi(game_ui::kFirstOutsourcingTier + tier - 1) : NoneText();
}

}  // namespace oneroom
