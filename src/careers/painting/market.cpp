/*
 * Draws the painting commissions on offer and the month's trending themes. The shared offer code
 * gets the odds, the list to change and the function that turns a table id into an offer.
 */
#include "careers/painting/market.h"

#include <array>

#include "careers/frame/career.h"
#include "careers/frame/offers.h"

namespace oneroom {
namespace {

// This list and the next split the ids 10001 to 10020, seven simple and thirteen complex, with
// none in both. A new commission must join one of them to be drawn.
constexpr std::array JieGaoJianDanType = {10001, 10002, 10003, 10008, 10012, 10014, 10015};
constexpr std::array JieGaoFuZaType = {10004, 10005, 10006, 10007, 10009, 10010, 10011,
                                       10013, 10016, 10017, 10018, 10019, 10020};

constexpr OfferOdds kOdds{.first_day_offers = 8,
                          .most_new_offers = 5,
                          .thinning_percent = std::nullopt,
                          .simple_percent = 69,
                          .simple_ids = JieGaoJianDanType,
                          .complex_ids = JieGaoFuZaType};

}  // namespace

void HuiHuaManager::SuiJiHuiHuaJieGao() {
  RerollOffers(GameData::World.HuiHuaJieGaoList, kOdds, GetHuiHuaJieGaoGameConfig);
}

HuiHuaWorkData HuiHuaManager::GetHuiHuaJieGaoGameConfig(int id) {
  const ReadCSV& table = GameConfig::HuiHuaJieGaoConfig;
  HuiHuaWorkData offer;
  offer.JieGaoID = id;
  offer.YQ_RenQi = DrawAround(table.Float(id, "yq_renqi"), 0.8f, 2);
  offer.YQ_ChuangYi = DrawAround(table.Float(id, "yq_chuangyi"), 0.8f, 1.2f);
  offer.YQ_MeiShu = DrawAround(table.Float(id, "yq_meishu"), 0.8f, 1.6f);
  // This column is read as a whole number and the other three as floats, hence the cast.
  offer.YQ_XieZuo = DrawAround(static_cast<float>(table.Int(id, "yq_xiezuo")), 0.8f, 1.6f);
  // This must follow the four draws, because it takes the sum of the demands as drawn, not as the
  // table gives them.
  DrawTerms(offer, table, FengGeId, offer.YQ_RenQi + offer.YQ_ChuangYi + offer.YQ_XieZuo + offer.YQ_MeiShu);
  return offer;
}

void HuiHuaManager::SuiJiLiuXingZhuTi() { kPainting.DrawTrends(ZhuTiId); }

}  // namespace oneroom
