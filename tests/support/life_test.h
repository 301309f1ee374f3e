/*
 * Sets up runs for tests of what passing minutes do, with helpers to give buffs, count feed lines
 * and tell how far the clock has come. A test may call Begin again to get the same setting in
 * another mode.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/records/apartment_data.h"
#include "core/records/buff.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/world_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "platform/text.h"
#include "support/game_test.h"

namespace oneroom {

// A run with every need at 50, buffs that scale nothing, and the day's stroke of luck just past, so that for
// almost a whole day only the clock's own rules act.
class LifeTest : public GameTest {
 protected:
  static constexpr int kBuffMinutes = 400;
  static constexpr int kStart = 14 * 60 + 30;

  LifeTest() { Begin(GameModes::Test); }

  void Begin(GameModes mode, bool animations = false) {
    NewRun(mode, mode == GameModes::FuJia ? RenWuType::MeiQian : RenWuType::ZhaiNan, animations);
    std::string table =
        "id,daojishi,time,xq_zj,xq_js,tl_zj,tl_js,bs_zj,bs_js,qj_zj,qj_js,rc_zj,rc_js,jk_zj,jk_js,ziyuan\r\n";
    for (const int id : std::vector(GameConfig::BuffConfig.Ids())) {
      // Each id of the table keeps a row, so that AddBuff still finds them all.
      table += Fill("[id],1,[time],1,1,1,1,1,1,1,1,1,1,1,1,[id]\r\n", {{"[id]", id}, {"[time]", kBuffMinutes}});
    }
    GameConfig::BuffConfig.Parse("Buff", table);
    // Drops the buffs that the new run brought along.
    player.PlayerBuffList.clear();
    for (const Need need : kAllNeeds) player.SetNeed(need, 50);
    SetTime(1, kStart);
  }

  // The whole day goes in as minutes: 870 is 14:30.
  void SetTime(int day, int minute_of_day) { SetClock(day, 0, minute_of_day); }

  Buff& Give(BuffType type) {
    AddBuff(type);
    return *player.FindBuff(type);
  }

  // Counts across midnight: day 2 at 00:30 gives 1440 + 30 - 870 = 600.
  int Elapsed() const { return (apartment.DayNum() - 1) * kMinutesPerDay + apartment.MinuteNum() - kStart; }

  int TimesInFeed(const std::string& line) {
    // Called for its short wait, which lets the game run before the lines are counted.
    Feed();
    return static_cast<int>(std::ranges::count(GameData::World.XiaoXiStringList, line));
  }
};

}  // namespace oneroom
