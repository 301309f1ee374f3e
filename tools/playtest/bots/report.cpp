/*
 * Sums up a run as one line of text that can be compared with others. Report reads the records for
 * the figures, takes from the Tally what they lack, and in the end scene also works the screen
 * through EndingsShown. IncomeOfOwnWorks sets earnings against costs, so that a trade can be
 * judged apart from the total income.
 */
#include "playtest/bots/report.h"

#include <algorithm>

#include "app/scenes.h"
#include "careers/programming/works.h"
#include "core/records/statistics_data.h"
#include "platform/numbers.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "playtest/bots/printing.h"

namespace oneroom::playtest {
namespace {

// By EndType.
constexpr std::array kEnds = {"none", "bankrupt", "starved", "illness", "exhausted", "last-day", "stress"};

// What the player's own works have brought in, less the costs of printing and outsourcing.
float IncomeOfOwnWorks() {
  float income = 0;
  for (const auto& work : kWriting.history) income += work->Money();
  for (const auto& work : kPainting.history) income += work->Money();
  for (const auto& work : kMusic.history) income += static_cast<float>(work->DanJia * work->ZongXiaoLiangNum);
  for (const auto& game : kProgramming.history) {
    // The plan is rebuilt from the finished game just to have its outsourcing cost worked out.
    const GamePlan plan{game->YouXiLeiXingList, {}, game->YouXiGuiMo, game->MeiShuWaiBao, game->YinYueWaiBao};
    income += game->Money() - static_cast<float>(plan.GetZongWaiBaoFeiYong());
  }
  for (const Printable& book : Printables()) {
    if (!book.work->isChuBan) continue;
    // Unsold copies count as a loss. With 1000 sold and 200 in stock, at a price of 40 and a cost
    // of 10, a book adds 30000 - 2000, less the fee.
    income += static_cast<float>(book.work->ZongXiaoLiangNum) * (book.price - book.cost) -
              static_cast<float>(book.work->KuCunNum) * book.cost - PlayerData::ChuBanFei;
  }
  return income;
}

// Endings are recognised by the title on the page, so two ids with the same title would both be
// listed. The last page is the one without the arrow.
std::string EndingsShown(Driver& game) {
  std::vector<std::string> ids;
  while (game.InSight("TuGO")) {
    const std::string title = game.TextOf("BiaoTiText");
    for (const int id : GameConfig::ChengJiuConfig.Ids()) {
      if (NameIn(LocalizationData::End_All_csv, id) == title) ids.push_back(std::to_string(id));
    }
    if (!game.InSight("YouJianTouGO")) break;
    game.Tap("YouJianTouGO");
  }
  return Join(ids, ",");
}

}  // namespace

std::string Report(Driver& game, const Tally& tally) {
  const PlayerData& player = GameData::Player;
  // Capped at the length of the mode, so that a day counted past the end is not reported.
  const int day = std::min(GameData::ChangJing.DayNum(), ChangJingData::DaysOf(GameData::ThisGameMode));
  std::string line = std::string("end=") + kEnds.at(IndexOf(player.ThisPlayerEndType));
  const auto add = [&](std::string_view key, double value) {
    // Values are rounded to whole numbers: 12.6 is written as 13.
    line += ' ' + std::string(key) + '=' + std::to_string(RoundToInt(value));
  };
  add("day", day);
  add("income", GameData::TongJi.ZongShouRu);
  add("own_works", IncomeOfOwnWorks());
  add("cash", GameData::ChangJing.Money());
  add("food", tally.spent_on_food);
  add("first_commission", tally.first_commission_day);
  // Indexed by Attribute, so the names must keep the order of that enum.
  constexpr std::array kNames = {"popularity", "creativity", "programming", "art", "writing", "music"};
  for (const Attribute attribute : kAllAttributes) add(kNames[IndexOf(attribute)], player.Total(attribute));
  if (ActiveSceneName() == kEndScene) line += " endings=" + EndingsShown(game);
  return line;
}

}  // namespace oneroom::playtest
