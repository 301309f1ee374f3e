/*
 * Runs the daily market for games. Outsourced art and music gain hours here, and every game in the
 * history with interest left sells copies, which bring money and popularity. A release starts that
 * interest above 0, and each day of sales lowers it until the game drops out. The discipline
 * weights used to plan a game's hours come from here too.
 */
#include "careers/programming/market.h"

#include <algorithm>
#include <cmath>

#include "careers/frame/career.h"
#include "careers/frame/earnings.h"
#include "careers/frame/game_parts.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr float kDailyShare = 0.08f;
constexpr float kPopularityPerFan = 1.5f;  // sales are brisker until every fan has a copy
constexpr float kCopiesPerPopularity = 40;

template <class Work>
void AdvanceOutsourced(const SharedList<Work>& works) {
  for (const auto& part : works) {
    // A WaiBaoIndex below 1 marks a part that isn't outsourced and so gains no hours here.
    if (part->WorkType != Work::kGamePart || part->WaiBaoIndex() < 1) continue;
    // Finished parts are skipped, so their hours stop growing and they aren't announced again each
    // day.
    if (!IsDesignDone(*part) || part->IsDone()) continue;
    part->YiGongZuoTime += BianChengManager::WaiBaoDayJinDu;
    AnnounceIfGameDone(*part);
  }
}

int DrawCopiesSold(const BianChengWorkData& game) {
  const float usual = static_cast<float>(game.JiChuXiaoLiang()) * kDailyShare * game.XiaoLiangShuaiJianXiShu;
  const int copies = std::max(TruncateToInt(usual * RandomFloat(0.8f, 1.2f)), 0);
  // With a popularity of 300 there are 200 fans, so the boost lasts until more than 199 copies are
  // sold.
  const float fans = static_cast<float>(GameData::Player.ZongRenQi()) / kPopularityPerFan;
  if (fans <= static_cast<float>(game.ZhenShiXiaoLiang)) return copies;
  return TruncateToInt(static_cast<float>(copies) * RandomFloat(1.1f, 1.3f));
}

// Single precision matters: from 5 it stays above 0 for 13 days, where doubles would give 16.
float Decayed(float interest) {
  // From 5, a day takes 0.4 * 5 and leaves 3; the next takes 0.2 * 3 and leaves about 2.4.
  const float rate = interest < 1 ? 0.1f : interest < 4 ? 0.2f : 0.4f;
  return interest - rate * std::ceil(interest);
}

}  // namespace

float BianChengManager::YouXiShuXingZhanBi(int LeiXing1, int LeiXing2, YouXiZhanBiType discipline) {
  constexpr std::array kColumns = {"biancheng", "meishu", "yinyue", "sheji"};
  const auto weight = [&](int type) {
    return GameConfig::YouXiGongZuoZhanBi.Float(type, kColumns[IndexOf(discipline)]);
  };
  // Without a first type the weight is 0, which leaves the discipline no hours.
  if (LeiXing1 <= 0) return 0;
  // Two weights multiply: 1.2 and 0.5 give 0.6.
  return LeiXing2 <= 0 ? weight(LeiXing1) : weight(LeiXing1) * weight(LeiXing2);
}

void BianChengManager::SuiJiLiuXingYuanSu() { kProgramming.DrawTrends(YuanSuId); }

void BianChengManager::WaiBaoJinDuZengJia() {
  AdvanceOutsourced(kPainting.works);
  AdvanceOutsourced(kMusic.works);
}

void BianChengManager::YouXiXiaoShou() {
  float income = 0;
  for (const auto& game : kProgramming.history) {
    if (game->XiaoLiangShuaiJianXiShu <= 0) continue;
    const int copies = DrawCopiesSold(*game);
    // A free game earns nothing, yet its copies still count and still win popularity.
    const float takings = static_cast<float>(copies) * static_cast<float>(std::max(game->DanJia, 0));
    // Decays after the draw, so the first day sells at the full interest set on release.
    game->XiaoLiangShuaiJianXiShu = Decayed(game->XiaoLiangShuaiJianXiShu);
    game->ZhenShiXiaoLiang = SaturatingAdd(game->ZhenShiXiaoLiang, copies);
    game->SetMoney(game->Money() + takings);
    GainPopularity(static_cast<float>(copies) / kCopiesPerPopularity * game->YouXiGongZuoLiangRenQiJiaCheng());
    income += takings;
  }
  // A day without income posts nothing to the feed.
  if (income <= 0) return;
  Earn(income);
  PostToFeed(Fill(GameText(game_text::kGamesSold), {{"[m]", Shortest(income)}}));
}

}  // namespace oneroom
