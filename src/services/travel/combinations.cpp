/*
 * Reads the travel combinations from their table, marks those whose destinations have all been
 * visited, and hands out their gains. Activation is worked out from the visits at construction and
 * again on request, and nothing here switches it off.
 */
#include "services/travel/combinations.h"

#include <algorithm>
#include <array>

#include "core/records/effect_texts.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/game_config.h"
#include "platform/log.h"

namespace oneroom {
namespace {

constexpr std::array kCombinationIds = {101, 201, 301, 401};
constexpr int kStaminaCombination = 101;

}  // namespace

LvYouXiaoGuo::LvYouXiaoGuo(int id)
    : ID(id),
      ZuHeIDList(GameConfig::LvYouXiaoGuoConfig.Ints(id, "ZuHeID")),
      ZengJia(GameConfig::LvYouXiaoGuoConfig.Float(id, "ZengJia")) {
  // A word that matches none of these leaves both optionals empty, and LvYouXiaoGuoShengXiao then
  // adds nothing for that combination.
  const std::string& word = GameConfig::LvYouXiaoGuoConfig.GetDataByIdAndName(id, "ShuXing");
  if (word == "TiLi") need = Need::TiLi;
  if (word == "XinQing") need = Need::XinQing;
  if (word == "ChuangYi") attribute = Attribute::ChuangYi;
  if (word == "RenQi") attribute = Attribute::RenQi;
  Log(word);
}

std::string LvYouXiaoGuo::GetShuXingName() const {
  if (need) return NameOf(*need);
  return attribute ? NameOf(*attribute) : "";
}

TravelCombinations::TravelCombinations() {
  for (const int id : kCombinationIds) all_.emplace_back(id);
  Log(std::to_string(all_.size()));
  LvYouXiaoGuoJiHuo();
}

void TravelCombinations::LvYouXiaoGuoJiHuo() {
  const auto visited = [](int id) { return GameData::TongJi.isLvYouQuGuo(id); };
  for (LvYouXiaoGuo& combination : all_) {
    // all_of holds for an empty list, so a row without destinations would be active from the
    // start.
    if (std::ranges::all_of(combination.ZuHeIDList, visited)) combination.isJiHuo = true;
  }
}

void TravelCombinations::LvYouXiaoGuoShengXiao() const {
  for (const LvYouXiaoGuo& combination : all_) {
    if (!combination.isJiHuo) continue;
    if (combination.need) GameData::Player.AddToNeed(*combination.need, combination.ZengJia);
    // The gain is added again on each call, so one call must stand for exactly one minute.
    if (combination.attribute) GameData::Player.Bonus(*combination.attribute) += combination.ZengJia;
  }
}

float TravelCombinations::ExtraStaminaInSleep() const {
  // The result is dereferenced unchecked, which relies on kStaminaCombination being among
  // kCombinationIds.
  const LvYouXiaoGuo& combination = *std::ranges::find(all_, kStaminaCombination, &LvYouXiaoGuo::ID);
  return combination.isJiHuo ? combination.ZengJia : 0;
}

}  // namespace oneroom
