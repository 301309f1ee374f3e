/*
 * Loads a destination's table row and prices it against the week's discounts. The discount list is
 * shared state in GameData::HuoDong, read afresh at each call, so a price can change once the list
 * is redrawn.
 */
#include "services/travel/destinations.h"

#include <cstddef>

#include "core/records/activities_data.h"
#include "core/records/game_data.h"
#include "core/tables/game_config.h"
#include "core/tables/ids.h"
#include "core/tables/localization_data.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

constexpr std::size_t kDiscountsPerWeek = 3;

}  // namespace

Destination::Destination(int id)
    : id(id),
      day(GameConfig::LvYouConfig.Int(id, "day")),
      money(GameConfig::LvYouConfig.Int(id, "money")),
      tg_chuangyi(GameConfig::LvYouConfig.Int(id, "tg_chuangyi")),
      tg_shuxing(GameConfig::LvYouConfig.Int(id, "tg_shuxing")) {}

bool Destination::IsDiscounted() const { return Contains(GameData::HuoDong.LvYouDaZheList, id); }

int Destination::Price() const {
  // The fraction is dropped: at a rate of 0.5, a price of 333 would become 166.
  return IsDiscounted() ? TruncateToInt(HuoDongData::LvYouDaZheLv * static_cast<float>(money)) : money;
}

const std::string& TravelName(int id) { return NameIn(LocalizationData::Game_LvYou_Name_csv, id); }

// Replaces the whole list, which ends the earlier discounts.
void HuoDongData::SuiJiLvYouDaZheList() { LvYouDaZheList = DrawSeveral(kLvYouAllID, kDiscountsPerWeek); }

}  // namespace oneroom
