/*
 * Runs the music career's side of the market: it rolls commissions, draws the trends and sells
 * finished tracks one by one. Offers are made by GetYinYueJieGaoGameConfig, which RerollOffers
 * receives as a callback. The daily sales update each track's total, then pay out and report one
 * sum.
 */
#include "careers/music/market.h"

#include <array>
#include <vector>

#include "careers/frame/career.h"
#include "careers/frame/offers.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr std::array JieGaoJianDanType = {10001, 10004, 10010};
constexpr std::array JieGaoFuZaType = {10002, 10003, 10005, 10006, 10007, 10008, 10009};

constexpr OfferOdds kOdds{.first_day_offers = 3,
                          .most_new_offers = 2,
                          .thinning_percent = 60,
                          .simple_percent = 59,
                          .simple_ids = JieGaoJianDanType,
                          .complex_ids = JieGaoFuZaType};

}  // namespace

void YinYueManager::SuiJiYinYueJieGao() {
  RerollOffers(GameData::World.YinYueJieGaoList, kOdds, GetYinYueJieGaoGameConfig);
}

YinYueWorkData YinYueManager::GetYinYueJieGaoGameConfig(int id) {
  const ReadCSV& table = GameConfig::YinYueJieGaoConfig;
  YinYueWorkData offer;
  offer.JieGaoID = id;
  offer.YQ_RenQi = DrawAround(table.Float(id, "yq_renqi"), 0.5f, 1.5f);
  offer.YQ_ChuangYi = DrawAround(table.Float(id, "yq_chuangyi"), 0.8f, 1.2f);
  offer.YQ_YinYue = DrawAround(table.Float(id, "yq_yinyue"), 0.6f, 1.4f);
  // Terms come last because they depend on the three demands just drawn: 20, 30 and 50 pass on a
  // sum of 100.
  DrawTerms(offer, table, FengGeId, offer.YQ_RenQi + offer.YQ_ChuangYi + offer.YQ_YinYue);
  return offer;
}

// Both sets of IDs go into one pool, so the draw is not told which set an ID came from.
void YinYueManager::SuiJiLiuXingYinYueFengGeAndZhuTi() {
  std::vector<int> candidates(FengGeId.begin(), FengGeId.end());
  candidates.insert(candidates.end(), ZhuTiId.begin(), ZhuTiId.end());
  kMusic.DrawTrends(candidates);
}

void YinYueManager::GuanTouYinYueMeiDayXiaoShou() {
  float income = 0;
  for (const auto& track : kMusic.history) {
    if (track->WorkType != YinYueWorkType::GuanTouYinYue) continue;
    // A track sells when the draw falls below its chance: at 0.25, a draw of 0.2 sells and 0.25
    // does not. A chance of 0 sells nothing.
    if (RandomFloat(0, 1) >= track->GuanTouYinYueXiaoShouGaiLv()) continue;
    const int copies = track->GuanTouYinYueXiaoShouShuLiangDay();
    // No stock limits these sales, unlike those of printed albums, so the total simply grows up to
    // its saturation point.
    track->ZongXiaoLiangNum = SaturatingAdd(track->ZongXiaoLiangNum, copies);
    income += static_cast<float>(copies) * static_cast<float>(track->DanJia);
  }
  if (income <= 0) return;
  Earn(income);
  PostToFeed(Fill(GameText(game_text::kTracksSold), {{"[m]", Fixed(income, 0)}}));
}

}  // namespace oneroom
