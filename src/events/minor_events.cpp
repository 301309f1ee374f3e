/*
 * Rolls the day's chance events for published novels, comics and games, and then for trouble. Each
 * kind of serial luck and each game has its own roll, so a day can bring several strokes of luck
 * but at most one trouble. A lucky work has its own factor raised by the event's table value.
 * XiaoShiJianYingXiangFaDong applies the change of popularity and returns the text for the feed,
 * and stress moves down or up to match.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/feed/feed.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/story_data.h"
#include "core/tables/game_config.h"
#include "core/tables/localization_data.h"
#include "events/stress.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

// Once a day, luck and trouble find the published works.
namespace oneroom {
namespace {

// A novel's event is kNovelEvents + offset, a comic's kComicEvents + offset.
struct SerialLuck {
  int offset;
  // The chance for the whole list of works, not for each: 40 means 4 percent a day, however many
  // works qualify.
  int per_thousand;
  bool (*suits)(const Serial& serial, int days_since_release);
};

constexpr int kNovelEvents = 10000;
constexpr int kComicEvents = 20000;
// The conditions overlap, so one serial can be picked for more than one kind on the same day.
constexpr SerialLuck kSerialLuck[] = {
    {1, 40, [](const Serial& s, int) { return !s.isWanJie && !s.isQiKeng() && s.YueDuLiang >= 50000; }},
    {2, 60, [](const Serial& s, int) { return s.isWanJie && s.YueDuLiang >= 50000; }},
    {3, 20, [](const Serial& s, int) { return !s.isQiKeng() && s.YueDuLiang >= 100000; }},
    {4, 80, [](const Serial& s, int days) { return !s.isQiKeng() && days <= 30; }},
};

constexpr int kFirstGameEvent = 30001, kLastGameEvent = 30005;
constexpr float kUnremarkableQuality = 6000;
constexpr float kReferenceQuality = 8000;  // a game of this quality has the chance and the gain as they are written
constexpr float kGameChance = 0.02f;

struct Freshness {
  int up_to_days;
  float factor;
};
// The limits are inclusive and must ascend for the binary search: day 7 gives 1.5 and day 8 gives
// 1. INT_MAX makes sure that an entry is found.
constexpr Freshness kFreshness[] = {{7, 1.5f}, {15, 1}, {30, 0.8f}, {45, 0.6f}, {60, 0.4f}, {INT_MAX, 0.2f}};

struct Trouble {
  int id;
  int draws_below;  // of kTroubleDraws
  int least_popularity;
  int most_popularity = INT_MAX;
};
constexpr int kTroubleDraws = 700;
// The draw limits are running totals: 0 to 199 picks the first entry and 200 to 299 the second.
// They must ascend, and the last must equal kTroubleDraws so that each draw finds an entry.
constexpr Trouble kTroubles[] = {
    {90001, 200, 1001, 5999}, {90002, 300, 5001}, {90003, 400, 5001},
    {90004, 500, 2001},       {90005, 600, 1001}, {90006, 700, 3001},
};
constexpr int kTroubledDays = 100, kOutOfDays = 1000, kOutOfHardDays = 300;

int DaysSinceRelease(const WorkData& work) { return GameData::ChangJing.DayNum() - work.FaBuTimeDay; }

float Revival(int id) { return GameConfig::XiaoShiJianConfig.Float(id, "ShuaiJianXiShu"); }

void AnnounceLuck(int id, const WorkData& work) {
  // The call that supplies the text also changes the popularity, so it must be made once for each
  // event.
  PostToFeed(Fill(GameData::ShiJian.XiaoShiJianYingXiangFaDong(id), {{"[name]", Literal(work.Name)}}));
  AddStress(-ShiJianData::HaoShiJianYaLiBianHua);
}

template <class Work>
void RollSerialLuck(const SharedList<Work>& history, int events) {
  for (const SerialLuck& luck : kSerialLuck) {
    std::vector<Work*> candidates;
    for (const auto& work : history) {
      if (work->WorkType == Work::kSerial && luck.suits(*work, DaysSinceRelease(*work)))
        candidates.push_back(work.get());
    }
    // Without a suitable work there is no roll. Otherwise a draw from 0 to 999 has to fall below
    // the chance.
    if (candidates.empty() || RandomInt(0, 1000) >= luck.per_thousand) continue;
    Work& lucky = *RandomElement(candidates);
    lucky.YueDuLiangShuaiJianXiShu += Revival(events + luck.offset);
    AnnounceLuck(events + luck.offset, lucky);
  }
}

void RollGameLuck(BianChengWorkData& game) {
  const float quality = game.YouXiZhiLiang();
  if (quality <= kUnremarkableQuality) return;
  const float freshness =
      std::ranges::lower_bound(kFreshness, DaysSinceRelease(game), {}, &Freshness::up_to_days)->factor;
  // A game of quality 12000 released 10 days ago has a chance of 12000 * 0.02 / 8000 * 1 = 0.03.
  if (RandomFloat(0, 1) >= quality * kGameChance / kReferenceQuality * freshness) return;
  // The upper bound is exclusive, hence the 1 added to reach the last event.
  const int id = RandomInt(kFirstGameEvent, kLastGameEvent + 1);
  // Quality scales the gain as well as the chance: 12000 gives one and a half times the table's
  // value.
  game.XiaoLiangShuaiJianXiShu += Revival(id) * quality / kReferenceQuality;
  AnnounceLuck(id, game);
}

// Trouble needs something on sale: a paid serial that is not isQiKeng, a game with a price, or
// music with isChuBan set.
bool SellsAnything(const PlayerData& player) {
  const auto is_paid_serial = []<class Work>(const Work& work) {
    return work.WorkType == Work::kSerial && !work.isQiKeng() && work.isFuFei;
  };
  return FindIn(player.HuiHuaChuangZuoLiShiList, is_paid_serial) ||
         FindIn(player.XieZuoChuangZuoLiShiList, is_paid_serial) ||
         FindIn(player.BianChengChuangZuoLiShiList, [](const auto& game) { return game.DanJia > 0; }) ||
         FindIn(player.YinYueChuangZuoLiShiList, [](const auto& music) { return music.isChuBan; });
}

void RollTrouble(const PlayerData& player) {
  // 100 of 1000 draws bring trouble, a tenth of the days; in KunNan it is 100 of 300, a third.
  int day = RandomInt(0, kOutOfDays);
  if (GameData::ThisGameMode == GameModes::KunNan) day = RandomInt(0, kOutOfHardDays);  // drawn again, from fewer
  if (day >= kTroubledDays || !SellsAnything(player)) return;
  const Trouble& trouble = *std::ranges::upper_bound(kTroubles, RandomInt(0, kTroubleDraws), {}, &Trouble::draws_below);
  const int popularity = player.ZongRenQi();
  // A trouble that does not fit the popularity is dropped, not replaced by another, so the day
  // stays quiet.
  if (popularity < trouble.least_popularity || popularity > trouble.most_popularity) return;
  PostToFeed(GameData::ShiJian.XiaoShiJianYingXiangFaDong(trouble.id));
  AddStress(ShiJianData::HuaiShiJianYaLiBianHua);
}

}  // namespace

void ShiJianData::XiaoShiJianFaSheng() {
  const PlayerData& player = GameData::Player;
  RollSerialLuck(player.XieZuoChuangZuoLiShiList, kNovelEvents);
  RollSerialLuck(player.HuiHuaChuangZuoLiShiList, kComicEvents);
  for (const auto& game : player.BianChengChuangZuoLiShiList) RollGameLuck(*game);
  // Runs last, so its popularity limits are tested after the day's luck has been applied.
  RollTrouble(player);
}

// An effect from -1 to 1 is a share of the popularity; any other is a number of points.
std::string ShiJianData::XiaoShiJianYingXiangFaDong(int id) {
  const std::string& text = LocalizationData::Game_XiaoShiJian_csv.GetDataByIdAndName(id, "des");
  const float effect = GameConfig::XiaoShiJianConfig.Float(id, "RenQi");
  // The text is returned unfilled, so an event without an effect should have no "[rq]" in it.
  if (effect == 0) return text;
  PlayerData& player = GameData::Player;
  // Exactly 1 or -1 still means the whole popularity, so a change of a single point cannot be
  // written in the table.
  const bool is_share = std::abs(effect) <= 1;
  // A share varies by half either way, while points are taken as written. An effect of 0.1 on a
  // popularity of 1000 with a draw of 1.2 gives 120. Fractions are cut, so a small popularity may
  // not change at all.
  const int change =
      TruncateToInt(is_share ? RandomFloat(0.5f, 1.5f) * effect * static_cast<float>(player.ZongRenQi()) : effect);
  player.RenQi_Other += static_cast<float>(change);
  // The number appears without its sign, so the wording of the event has to say whether it is a
  // gain or a loss.
  return Fill(text, {{"[rq]", std::abs(change)}});
}

}  // namespace oneroom
