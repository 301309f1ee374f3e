/*
 * Plays a bot's trade for the current day. PlyTrade does nothing before the plan's first trade
 * day, then chooses a kind of work from the day number and returns what its maker returns.
 * MakeArtBooks and MakeMusic go on with a work of their kind that is in progress, and only
 * otherwise pick themes, unlock them and create a new one.
 */
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"
#include "playtest/bots/printing.h"

namespace oneroom::playtest {
namespace {

constexpr int kDaysToMakeAndSell = 25;  // nothing new is begun later
constexpr std::size_t kArtBookThemes = 3, kTrackThemes = 2, kAlbumThemes = 4;
constexpr int kThickestArtBook = 2;

bool MakeArtBooks(Bot& bot) {
  Desk desk(bot, kPainting);
  if (const auto book = InProgress(kPainting, HuiHuaWorkType::HuaJi)) return desk.WorkOn(*book);
  // An open work has already returned above, so the deadline stops new works only: with 24 days
  // left an open book is still worked on, and with 25 a new one may begin.
  if (kPainting.IsFull() || IsPrintRunWaiting() || DaysLeft() < kDaysToMakeAndSell) return false;
  const std::vector<int> themes = desk.BestPicks(kHuiHuaZhuTiId, kArtBookThemes, {});
  if (themes.empty()) return false;
  desk.Unlock(themes);
  desk.Create("HuaJi", "窗台上的四季", {{"ZhuTi", themes}, {"YeShu", {kThickestArtBook}}});
  return true;
}

bool MakeMusic(Bot& bot, YinYueWorkType kind, std::string_view form, std::size_t themes) {
  Desk desk(bot, kMusic);
  if (const auto work = InProgress(kMusic, kind)) return desk.WorkOn(*work);
  if (kMusic.IsFull() || IsPrintRunWaiting() || DaysLeft() < kDaysToMakeAndSell) return false;
  const Combinations& combinations = GameConfig::ZongYinYueNengLiZuHeList;
  const std::vector<int> style = desk.BestPicks(kYinYueFengGeId, 1, combinations);
  if (style.empty()) return false;
  const std::vector<int> picks = desk.BestPicks(kYinYueZhuTiId, themes, combinations, style);
  if (picks.empty()) return false;
  desk.Unlock(picks);
  desk.Create(form, "凌晨三点的雨", {{"FengGe", picks}, {"ZhuTi", picks}});
  return true;
}

}  // namespace

bool PlyTrade(Bot& bot) {
  if (GameData::ChangJing.DayNum() < bot.plan.first_trade_day) return false;
  // With albums_from_day at 40, day 39 follows the plan's own trade and day 40 turns to albums,
  // even if that trade is kNone.
  switch (GameData::ChangJing.DayNum() < bot.plan.albums_from_day ? bot.plan.trade : Trade::kAlbums) {
    case Trade::kNovels:
      return WriteNovels(bot);
    case Trade::kComics:
      return DrawComics(bot);
    case Trade::kArtBooks:
      return MakeArtBooks(bot);
    case Trade::kTracks:
      return MakeMusic(bot, YinYueWorkType::GuanTouYinYue, "GuanTou", kTrackThemes);
    case Trade::kAlbums:
      return MakeMusic(bot, YinYueWorkType::YinYueZhuanJi, "ZhuanJi", kAlbumThemes);
    case Trade::kGames:
      return MakeGames(bot);
    case Trade::kNone:
      break;
  }
  return false;
}

}  // namespace oneroom::playtest
