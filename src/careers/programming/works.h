#pragma once

#include <string>
#include <vector>

#include "core/records/programming_work.h"

namespace oneroom {

// The choices that define a game, and what follows from them.
struct GamePlan {
  float Weight(YouXiZhanBiType discipline) const;
  int GetGongZuoShiJian(YouXiZhanBiType discipline) const;  // hours
  int GetZongGongShi() const;                               // hours of all four disciplines
  int GetZongWaiBaoFeiYong() const;                         // the fee for outsourcing
  int GetYouXiShiJiShouJia() const;                         // the price of a copy

  std::vector<int> types;
  std::vector<int> elements;
  GuiMo scale = GuiMo::Xiao;
  int art_tier = 0;  // of outsourcing, 1 to 3; 0 if the player makes it
  int music_tier = 0;
  bool paid = true;
};

// Pays the fee and starts a work in each of the four careers.
void StartGame(const std::string& title, const GamePlan& plan);
void FaBuYouXi(BianChengWorkData& game);  // releases it

void Settle(BianChengWorkData& game);  // when an action has left its program no hours
void Cancel(const BianChengWorkData& game);

}  // namespace oneroom
