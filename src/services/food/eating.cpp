/*
 * Applies the rules of satiety to the food in the fridge. The fridge's lists hold the foods
 * themselves, while the eating queue holds only their indices, so NextInQueue has to look an entry
 * up before it can be eaten. A food taken out of the fridge through TakeOutOfFridge leaves the
 * queue as well, which is also how EatFromQueue moves on to the next entry.
 */
#include "services/food/eating.h"

#include <algorithm>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/ids.h"

namespace oneroom {
namespace {

constexpr float kFull = 100;
constexpr float kHardlyFilling = 0.5f;

std::vector<int>& Queue() { return GameData::ChangJing.FoodJinShiDuiLieList; }

std::shared_ptr<FoodData> NextInQueue() { return Queue().empty() ? nullptr : GetFoodDataByIndex(Queue().front()); }

bool Overfills(const FoodData& food) { return GameData::Player.BaoShi() + food.syBaoShi > kFull; }

}  // namespace

std::shared_ptr<FoodData> GetFoodDataByIndex(int Index) {
  const auto has_index = [Index](const FoodData& food) { return food.FoodWeiYiIndex == Index; };
  for (const FoodType type : kAllFoodTypes) {
    if (auto food = FindIn(GameData::ChangJing.BingXiangList(type), has_index)) return food;
  }
  return nullptr;
}

bool IsQueued(const FoodData& food) { return Contains(Queue(), food.FoodWeiYiIndex); }

void TakeOutOfQueue(int index) {
  if (const auto entry = std::ranges::find(Queue(), index); entry != Queue().end()) Queue().erase(entry);
}

void TakeOutOfFridge(const FoodData& food) {
  // Copied first, because the erasing may drop the last owner of the food while the queue still
  // has to be searched for its index.
  const int index = food.FoodWeiYiIndex;
  for (const FoodType type : kAllFoodTypes) {
    std::erase_if(GameData::ChangJing.BingXiangList(type),
                  [&](const auto& kept) { return kept->FoodWeiYiIndex == index; });
  }
  TakeOutOfQueue(index);
}

// At satiety 50 a food worth 60 is still allowed; at 51 one worth 50 is not, as the sum passes
// 100.
bool IsTooFullFor(const FoodData& food) { return Overfills(food) && GameData::Player.BaoShi() > BaoShiXianZhi; }

void EatFromFridge(FoodData& food) {
  food.ShiYong();
  TakeOutOfFridge(food);
}

bool IsTimeToEat() {
  return GameData::Player.BaoShi() <= static_cast<float>(GameData::ChangJing.BaoShiSheZhiIndex * kSatietyPerSetting);
}

void EatFromQueue() {
  while (!Queue().empty() && GameData::Player.BaoShi() <= BaoShiXianZhi) {
    if (const auto food = NextInQueue()) {
      EatFromFridge(*food);
    } else {
      // An index with no food behind it is dropped, or it would stay in front and the loop would
      // not end.
      Queue().erase(Queue().begin());
    }
  }
  // Only the first of these second helpings may be one that hardly fills.
  auto food = NextInQueue();
  // At satiety 90 a food worth 10 still fits, since exactly 100 is allowed, but one worth 15 ends
  // the loop.
  while (food && !Overfills(*food)) {
    EatFromFridge(*food);
    food = NextInQueue();
    if (food && food->syBaoShi <= kHardlyFilling) break;
  }
}

}  // namespace oneroom
