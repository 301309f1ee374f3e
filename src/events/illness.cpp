/*
 * Checks whether today is this month's day of attack and, if so, moves the illness one stage on or
 * ends the run.
 */
#include "events/illness.h"

#include <cstddef>

#include "core/clock/buffs.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/log.h"

namespace oneroom {
namespace {

void Worsen(BuffType from, BuffType to) {
  AddBuff(to);
  RemoveBuffs(from);
}

}  // namespace

void FaBing() {
  const ChangJingData& calendar = GameData::ChangJing;
  const auto& days = GameData::ShiJian.FaBingDayList;
  // The list holds one day for each month of the whole run, and years count from 1. With 12 months
  // to a year, a Month() of 3 in year 2 gives 3 + 12 = 15.
  const std::size_t month = calendar.Month() + ChangJingData::MeiNianYueNum * (calendar.Year() - 1);
  // A run that outlasts the list has no further attacks.
  if (month >= days.size()) {
    Log("发病日序号出错。");
    return;
  }
  if (calendar.Day() != days[month]) return;
  if (GameData::Player.HasBuff(BuffType::DaBing)) {
    Worsen(BuffType::DaBing, BuffType::BingRuGaoHuang);
  } else if (GameData::Player.HasBuff(BuffType::BingRuGaoHuang)) {
    EndRun(EndTextType::JiuBingBuYi);
  } else {
    // Also reached by a character who is not ill at all, who goes straight to DaBing.
    Worsen(BuffType::XiaoBing, BuffType::DaBing);
  }
  PostToFeed(GameText(game_text::kIllnessAttack));
}

}  // namespace oneroom
