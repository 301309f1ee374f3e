#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "playtest/bots/play.h"

namespace oneroom::playtest {

// A bot's fingers and its purse, which all habits share.
class Bot {
 public:
  // Thrown by any input, since the run may end in the middle of whatever a habit is doing.
  struct RunEnded {};

  Bot(Driver& game, const Plan& plan) : game(game), plan(plan) {}

  // Each waits for the action that it starts, if any.
  void Tap(std::string_view name);
  void Tap(std::initializer_list<std::string_view> names);
  void Tap(ui::Element& element);
  void SwitchOn(std::string_view toggle);
  void CloseScreens();

  // The cash that can be laid out for so many days without fear of the bills.
  float SpareCash(int days = kDaysPerMonth) const;

  Driver& game;
  const Plan& plan;
  Tally tally;

 private:
  void Settle();
};

// "20001/GouMaiButton"
inline std::string InRow(int row, std::string_view name) { return std::to_string(row) + '/' + std::string(name); }

inline int DaysLeft() { return ChangJingData::DaysOf(GameData::ThisGameMode) - GameData::ChangJing.DayNum(); }

}  // namespace oneroom::playtest
