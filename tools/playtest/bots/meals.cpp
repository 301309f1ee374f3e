/*
 * Keeps the fridge stocked, feeds the bot from it and buys treats. The choices go through Best,
 * which runs over the menu or the fridge with a score given by the habit and returns the food that
 * scores highest, or null. Buying puts food in the fridge and eating takes it from there, so even
 * a treat needs a free shelf. Bots that neglect food, and those in JiQiRen, skip the three habits.
 */
#include <algorithm>
#include <optional>

#include "core/achievements/achievements.h"
#include "core/records/apartment_data.h"
#include "core/records/buff.h"
#include "core/records/game_data.h"
#include "core/records/lists.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/records/world_data.h"
#include "playtest/bots/habits.h"
#include "services/food/eating.h"

namespace oneroom::playtest {
namespace {

constexpr std::array<std::string_view, 3> kPages = {"ZhuShi", "YinLiao", "LingShi"};  // by FoodType
constexpr int kCola = 20001;
constexpr float kHungry = 40;
constexpr float kLarder = 150;     // satiety to keep in the fridge
constexpr float kBargain = 0.22f;  // the price of a point of satiety that is worth stocking up on
constexpr int kIronRations = 3;    // items kept back where the menu may be empty for days
constexpr int kStarvingMinutes = kMinutesPerDay;
constexpr float kWorthATreat = 8;  // points of mood and health

const PlayerData& player = GameData::Player;
ChangJingData& home = GameData::ChangJing;

enum class Place { kMenu, kFridge };

SharedList<FoodData>& FoodsIn(Place place, FoodType type) {
  return place == Place::kMenu ? GameData::World.WaiMaiList(type) : home.BingXiangList(type);
}

// The food with the highest score, among those that have one.
std::shared_ptr<FoodData> Best(Place place, const std::function<std::optional<float>(const FoodData&)>& score) {
  std::shared_ptr<FoodData> best;
  std::optional<float> highest;
  for (const FoodType type : kAllFoodTypes) {
    for (const auto& food : FoodsIn(place, type)) {
      if (place == Place::kMenu && food->JiaGe > home.Money()) continue;
      // An empty score is less than any number, so it never wins, while a first score wins even if
      // negative. Equal scores leave the earlier food in place.
      if (const auto points = score(*food); points > highest) {
        best = food;
        highest = points;
      }
    }
  }
  return best;
}

// The score is worked out before the call even if the food is not eligible, so callers must rule
// out a division by zero themselves.
std::optional<float> If(bool eligible, float score) { return eligible ? std::optional(score) : std::nullopt; }

// Foods on a page are named by their position in the list, so `food` must be in that list at the
// moment of the tap.
void Select(Bot& bot, Place place, const std::shared_ptr<FoodData>& food) {
  const std::string page(kPages[IndexOf(food->Type)]);
  const SharedList<FoodData>& foods = FoodsIn(place, food->Type);
  bot.SwitchOn(page + "Toggle");
  bot.Tap(page + "Content/" + std::to_string(std::ranges::find(foods, food) - foods.begin()));
}

// The pointer keeps the food alive for the tally even if the purchase takes it off the menu. The
// screens are closed so that the next tap can reach the room.
void Buy(Bot& bot, const std::shared_ptr<FoodData>& food) {
  bot.Tap({"DianNao", "WaiMaiButton"});
  Select(bot, Place::kMenu, food);
  bot.Tap("GouMaiButton");
  bot.tally.spent_on_food += food->JiaGe;
  bot.CloseScreens();
}

void FromFridge(Bot& bot, const std::shared_ptr<FoodData>& food, std::string_view button) {
  bot.Tap("BingXiang");
  Select(bot, Place::kFridge, food);
  bot.Tap(button);
}

float SatietyInFridge() {
  float satiety = 0;
  for (const FoodType type : kAllFoodTypes) {
    for (const auto& food : home.BingXiangList(type)) satiety += food->syBaoShi;
  }
  return satiety;
}

bool Eats(const Bot& bot) { return bot.plan.neglect != Neglect::kFood && GameData::ThisGameMode != GameModes::JiQiRen; }
bool IsFoodScarce() { return GameData::ThisGameMode == GameModes::KunNan; }
int FreeShelves() { return home.BingXiangRongLiang() - home.BingXiangFoodNum(); }

}  // namespace

// One shelf stays free for a treat.
bool Shop(Bot& bot) {
  if (!Eats(bot)) return false;
  // Spoilt foods all score 0, so the first one found goes, one at a call, before the shelves are
  // counted.
  if (const auto spoilt = Best(Place::kFridge, [](const FoodData& food) { return If(food.BaoZhiDay() < 0, 0); })) {
    FromFridge(bot, spoilt, "DiuQiButton");
    return true;
  }
  // Two free shelves are the least with which the bot still shops.
  if (FreeShelves() <= 1) return false;
  const float stock = SatietyInFridge();
  const auto food = Best(Place::kMenu, [&](const FoodData& offer) {
    if (offer.syBaoShi <= 0) return If(false, 0);
    const float price = offer.JiaGe / offer.syBaoShi;
    // Reckons with 150 points of satiety eaten a day. With 320 in stock, food that keeps for 3
    // days will be reached in time, as 450 is more than 320, but food that keeps for 2 will not.
    const bool keeps = static_cast<float>(offer.BaoZhiDay()) * kLarder > stock;
    // Meals are needed below 150 in stock, if they keep or if the stock is under 40. Other foods
    // are needed only with an empty larder.
    const bool needed = offer.Type == FoodType::ZhuShi ? stock < kLarder && (keeps || stock < kHungry) : stock <= 0;
    // The price is negated so that the cheapest satiety scores highest. Beyond need, lasting food
    // is stocked up on at 0.22 or less: 150 points for 33 just passes.
    return If(IsFoodScarce() || needed || (keeps && price <= kBargain), -price);
  });
  if (food) Buy(bot, food);
  return food != nullptr;
}

bool Eat(Bot& bot) {
  if (!Eats(bot) || player.BaoShi() > kHungry) return false;
  const Buff* hunger = player.FindBuff(BuffType::JiE);
  const bool starving = hunger != nullptr && hunger->ShengYuChiXuTimeMin < kStarvingMinutes;
  // Where food is scarce the last three items are kept back, unless hunger has less than a day to
  // run.
  const bool rationed = IsFoodScarce() && home.BingXiangFoodNum() <= kIronRations && !starving;
  const auto food = Best(Place::kFridge, [&](const FoodData& kept) {
    // Rationing still lets the bot eat what is on its last day. Otherwise the food that spoils
    // soonest goes first: 1 day left scores -1 and beats 3 days at -3.
    return If(!rationed || kept.BaoZhiDay() == 0, -static_cast<float>(kept.BaoZhiDay()));
  });
  if (food) FromFridge(bot, food, "ShiYongButton");
  return food != nullptr;
}

bool Treat(Bot& bot) {
  if (!Eats(bot) || FreeShelves() < 1) return false;
  const bool wants_cola = bot.plan.drinks_cola && GameData::TongJi.KeLeCiShu < ChengJiuManager::KeLeNum;
  const bool indulges = bot.plan.treats && bot.SpareCash(0) > 0;
  const auto food = Best(Place::kMenu, [&](const FoodData& offer) {
    if (offer.Type == FoodType::ZhuShi || IsTooFullFor(offer)) return If(false, 0);
    // Only what the player has room for counts, and health counts double. At a mood of 95, a snack
    // with 20 for mood and 2 for health is worth 5 + 4 = 9, enough for a treat; at a price of 18
    // it scores 0.5.
    float good = std::min(offer.syXinQing, 100 - player.XinQing());
    good += 2 * std::min(offer.syJianKang, 100 - player.JianKang());
    // Without this buff a drink gets the whole 8 points that a treat needs.
    if (offer.Type == FoodType::YinLiao && !player.HasBuff(BuffType::ZiRun)) good += kWorthATreat;
    // Cola is taken for the count however little good it does, until the number is reached.
    return If((wants_cola && offer.ID == kCola) || (indulges && good >= kWorthATreat), good / offer.JiaGe);
  });
  if (!food) return false;
  Buy(bot, food);
  // Select looks for the same pointer in the fridge, so this relies on the purchase having put
  // that very object there.
  FromFridge(bot, food, "ShiYongButton");
  return true;
}

}  // namespace oneroom::playtest
