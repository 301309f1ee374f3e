#pragma once

#include <string>
#include <string_view>

#include "core/records/apartment_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace oneroom {

// A run without a story, with cash to spare and every attribute at 0.
class ServiceTest : public GameTest {
 protected:
  static constexpr float kCash = 100000;

  ServiceTest() { Begin(GameModes::Test); }

  void Begin(GameModes mode, RenWuType character = RenWuType::ZhaiNan) {
    NewRun(mode, character);
    apartment.money = kCash;
    for (const Attribute attribute : kAllAttributes) player.Bonus(attribute) = 0;
  }

  void Open(std::string_view screen) {
    ShowScreen(screen);
    game().Wait(0.1);
  }

  // The tap is answered with this notice, which is dismissed, and costs nothing.
  void ExpectRefusal(std::string_view button, const std::string& notice) {
    const float cash = apartment.Money();
    game().Tap(button);
    EXPECT_FALSE(game().InSight("TiShiJieMian/QueRenButton"));
    EXPECT_EQ(Dismiss(), notice);
    EXPECT_EQ(apartment.Money(), cash);
  }

  // Skips to the minute before, and lives through the midnight that begins the day.
  void BeginDay(int day) {
    SetClock(day - 1, 23, 59);
    game().AddMinutes(1);
  }

  int MinutesPlayed() const {
    return (apartment.DayNum() - 1) * kMinutesPerDay + apartment.MinuteNum() - 9 * kMinutesPerHour;
  }
};

}  // namespace oneroom
