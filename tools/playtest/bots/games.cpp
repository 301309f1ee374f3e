/*
 * Makes games from plan to release, one step at a call. With no game under way, the bot practises
 * until it can afford the game type, then estimates the profit of the possible plans and starts
 * the best. Otherwise it takes the parts of the current game in turn, working on those it makes
 * itself and leaving the outsourced ones to be delivered. A false result lets the bot do something
 * else meanwhile.
 */
#include <optional>

#include "careers/programming/market.h"
#include "careers/programming/works.h"
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

using enum YouXiZhanBiType;

constexpr std::array kTypes = {1003};
constexpr std::size_t kElements = 3;
constexpr int kTiers = 4;  // with making it oneself
constexpr int kPaid = 1;
constexpr float kDaysToSell = 6;
constexpr float kCopiesPerQuality = 0.42f;  // over a game's whole life
constexpr float kScaleBonus = 0.05f;        // other things being nearly equal, the larger game

// The hours left to the bot once outsourced parts are taken off. Of 100 hours with 30 for art and
// 20 for music, outsourcing the art alone leaves 70.
int OwnHours(const GamePlan& game) {
  return game.GetZongGongShi() - (game.art_tier > 0 ? game.GetGongZuoShiJian(MeiShu) : 0) -
         (game.music_tier > 0 ? game.GetGongZuoShiJian(YinYue) : 0);
}

// An estimate: the weighted average of the four skills gives a quality, quality gives copies, and
// copies times price less the outsourcing fees is divided by the bot's own hours. A quality of
// 1000 with a combination factor of 1 means 420 copies. The result is negative for a game that
// would lose money.
float ProfitPerHour(const GamePlan& game) {
  const PlayerData& player = GameData::Player;
  const auto quality_of = [](const BianChengManager::ByTier& outsourced, int tier, int own) {
    // Tier 0 is the bot's own skill, so tier 1 reads the first entry of the table.
    return static_cast<float>(tier > 0 ? outsourced.at(static_cast<std::size_t>(tier - 1)) : own);
  };
  const float points =
      game.Weight(BianCheng) * static_cast<float>(player.ZongBianCheng()) +
      game.Weight(SheJi) * static_cast<float>(player.ZongChuangYi() + player.ZongXieZuo()) +
      game.Weight(MeiShu) * quality_of(BianChengManager::MeiShuWaiBaoZhiLiang, game.art_tier, player.ZongMeiShu()) +
      game.Weight(YinYue) * quality_of(BianChengManager::YinYueWaiBaoZhiLiang, game.music_tier, player.ZongYinYue());
  const float quality =
      points / (game.Weight(BianCheng) + game.Weight(SheJi) + game.Weight(MeiShu) + game.Weight(YinYue));
  const float copies = quality * kCopiesPerQuality * CombinationFactor(GameConfig::ZongYuanSuZuHeList, game.elements);
  const float profit =
      copies * static_cast<float>(game.GetYouXiShiJiShouJia()) - static_cast<float>(game.GetZongWaiBaoFeiYong());
  return profit / static_cast<float>(OwnHours(game));
}

// The scale and outsourcing that pay best, of those that there is cash and time for.
std::optional<GamePlan> BestGame(const Bot& bot, const std::vector<int>& elements) {
  std::optional<GamePlan> best;
  float highest = 0;
  for (const GuiMo scale : {GuiMo::Xiao, GuiMo::Zhong, GuiMo::Da}) {
    // One number stands for both tiers: 7 is art tier 1 and music tier 3. The 16 values cover
    // every pair.
    for (int tiers = 0; tiers < kTiers * kTiers; ++tiers) {
      const GamePlan game{{kTypes.begin(), kTypes.end()}, elements, scale, tiers / kTiers, tiers % kTiers};
      // 80 hours at 8 a day, and 6 days to sell, need 16 days.
      const float days = static_cast<float>(OwnHours(game)) / WorkHoursPerDay() + kDaysToSell;
      if (static_cast<float>(game.GetZongWaiBaoFeiYong()) > bot.SpareCash() || days > static_cast<float>(DaysLeft()))
        continue;
      const float score = ProfitPerHour(game) * (1 + kScaleBonus * static_cast<float>(scale));
      // `highest` starts at 0, so a game that would earn nothing is not chosen, and an empty
      // result means that no plan pays.
      if (score <= highest) continue;
      best = game;
      highest = score;
    }
  }
  return best;
}

bool Begin(Bot& bot) {
  Desk desk(bot, kProgramming);
  // A game puts a part into each of the other careers as well, so they all need a free place.
  if (kWriting.IsFull() || kPainting.IsFull() || kMusic.IsFull() || !desk.CanUnlock(kTypes)) return false;
  const std::vector<int> elements = desk.BestPicks(kYuanSuId, kElements, GameConfig::ZongYuanSuZuHeList);
  const auto game = elements.empty() ? std::nullopt : BestGame(bot, elements);
  // Until here nothing has been tapped or spent, so giving up leaves no trace.
  if (!game) return false;
  desk.Unlock(kTypes);
  desk.Unlock(elements);
  desk.Create("YouXi", "末班地铁",
              {{"LeiXing", game->types},
               {"YuanSu", elements},
               {"GuiMo", {static_cast<int>(game->scale)}},
               {"MeiShu", {game->art_tier}},
               {"YinYue", {game->music_tier}},
               {"FeiYong", {kPaid}}});
  return true;
}

}  // namespace

bool MakeGames(Bot& bot) {
  if (kProgramming.works.empty()) {
    // The first game type is paid for in programming points.
    if (Desk desk(bot, kProgramming); !desk.CanUnlock(kTypes)) {
      desk.Practise();
      return true;
    }
    return Begin(bot);
  }
  // The parts sit in four careers and are found by the index that the program carries.
  const auto [program, design, art, music] = GameData::Player.PartsOfGame(kProgramming.works.front()->WeiYiIndex);
  if (!design->IsDone()) return Desk(bot, kWriting).WorkOn(*design);
  if (!program->IsDone()) return Desk(bot, kProgramming).WorkOn(*program);
  if (!art->IsDone() && program->MeiShuWaiBao == 0) return Desk(bot, kPainting).WorkOn(*art);
  if (!music->IsDone() && program->YinYueWaiBao == 0) return Desk(bot, kMusic).WorkOn(*music);
  // What is still undone here is outsourced, and the bot can only wait for it.
  if (!art->IsDone() || !music->IsDone()) return false;
  Desk(bot, kProgramming).Release(*program);
  return true;
}

}  // namespace oneroom::playtest
