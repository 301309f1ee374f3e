/*
 * Draws the takeout menu into GameData::World: the old one is emptied, then each of the three
 * kinds gets a random number of random foods. ChuangJianFood fills a food from the config table
 * but leaves its price alone, so AddToMenu sets that afterwards through PriceOn.
 */
#include "services/food/takeout_menu.h"

#include <span>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace oneroom {
namespace {

constexpr auto ZhuShiType = kIds<10001, 10007>;
constexpr auto YinLiaoType = kIds<20001, 20006>;
constexpr auto LingShiType = kIds<30001, 30007>;

// Items of one kind on a day's menu. In the hard mode a count below 1 means none.
constexpr int kFewestStaples = 6, kFewestOthers = 8, kMost = 11;
// Of the seven counts from -3 to 3, four are below 1, so a kind is often missing from the menu
// altogether.
constexpr int kFewestWhenHard = -3, kMostWhenHard = 3;

constexpr float kLowestPriceFactor = 0.6f, kHighestPriceFactor = 1.4f;

float ToOneDecimal(float price) { return static_cast<float>(RoundToInt(price * 10)) / 10; }

void AddToMenu(FoodType type, std::span<const int> ids, int fewest) {
  const bool hard = GameData::ThisGameMode == GameModes::KunNan;
  // RandomInt leaves out its upper bound, hence the + 1. The hard mode ignores the given minimum.
  const int count = hard ? RandomInt(kFewestWhenHard, kMostWhenHard + 1) : RandomInt(fewest, kMost + 1);
  for (int item = 0; item < count; ++item) {
    // Each id is drawn independently, so the same food can appear several times, each with its own
    // price and shelf life.
    auto food = WaiMaiManager::ChuangJianFood(type, RandomElement(ids));
    const float factor = RandomFloat(kLowestPriceFactor, kHighestPriceFactor);
    const float list_price = GameConfig::FoodConfig.Float(food->ID, "jiage");
    food->JiaGe = WaiMaiManager::PriceOn(GameData::ChangJing.Day(), list_price, factor);
    GameData::World.WaiMaiList(type).push_back(std::move(food));
  }
}

}  // namespace

void WaiMaiManager::SuiJiWaiMai() {
  GameData::World.QingKongWaiMaiList();
  AddToMenu(FoodType::ZhuShi, ZhuShiType, kFewestStaples);
  AddToMenu(FoodType::YinLiao, YinLiaoType, kFewestOthers);
  AddToMenu(FoodType::LingShi, LingShiType, kFewestOthers);
}

std::shared_ptr<FoodData> WaiMaiManager::ChuangJianFood(FoodType FT, int id) {
  const ReadCSV& table = GameConfig::FoodConfig;
  auto food = std::make_shared<FoodData>();
  food->ID = id;
  food->Type = FT;
  // The days left run from 0 to the full "baozhiqi", both included, so a new food can already be
  // at 0.
  food->SetBaoZhiDay(RandomInt(0, table.Int(id, "baozhiqi") + 1));
  food->EatMinute = table.Int(id, "eatminute");
  food->syXinQing = table.Float(id, "xinqing");
  food->syTiLi = table.Float(id, "tili");
  food->syBaoShi = table.Float(id, "baoshi");
  food->syQingJie = table.Float(id, "qingjie");
  food->syRuCe = table.Float(id, "ruce");
  food->syJianKang = table.Float(id, "jiankang");
  food->syRenQi = table.Float(id, "renqi");
  food->syChuangYi = table.Float(id, "chuangyi");
  food->syBianCheng = table.Float(id, "biancheng");
  food->syMeiShu = table.Float(id, "meishu");
  food->syXieZuo = table.Float(id, "xiezuo");
  food->syYinYue = table.Float(id, "yinyue");
  // The fridge's eating queue refers to a food by this number, not by its ID, which several foods
  // can share.
  food->FoodWeiYiIndex = GameData::ChangJing.FoodWeiYiIndex();
  return food;
}

// Rounds before halving, so the half price is taken from the rounded price. A list price of 11
// with factor 1.13 gives 12.43, then 12.4, and 6.2 on day 10 or 20.
float WaiMaiManager::PriceOn(int day_of_month, float list_price, float factor) {
  const float price = ToOneDecimal(factor * list_price);
  return IsHalfPriceDay(day_of_month) ? ToOneDecimal(price * 0.5f) : price;
}

}  // namespace oneroom
