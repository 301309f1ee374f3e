/*
 * Enters a bot in the month's contests, at most one at a call. The conditions common to the
 * contests are checked first, and then painting, music, writing and programming are tried in that
 * order until one entry goes through. An entry in the first three counts as a deadline from then
 * on, so the bot finishes that work before it enters again.
 */
#include "core/clock/buffs.h"
#include "core/records/activities_data.h"
#include "core/records/story_data.h"
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

constexpr int kLastSignUpDay = 23;
constexpr int kLeastCreativity = 3000;  // below it, the points are better kept for the abilities that pay

// Returns false before any tap if the contest is not open to this bot or its theme costs more
// points than are free. Afterwards an entered contest no longer has the state tested here, which
// keeps the bot from entering twice.
bool Enter(Bot& bot, const Career& career, const Contest& contest, const std::string& tab, const std::string& card) {
  Desk desk(bot, career);
  const std::array theme = {contest.BenYueZhuTi};
  if (contest.ZhuangTai != HuoDongZhuangTai::WeiBaoMing || !desk.CanUnlock(theme)) return false;
  // Unlock leaves no screen open, so the contest screen has to be opened after it and not before.
  desk.Unlock(theme);
  bot.Tap("HuoDongButton");
  bot.SwitchOn(tab + "Toggle");
  bot.Tap(card + "/CanSaiButton");
  return true;
}

// Game contests are looked for in even months, with both end days included, and ask for
// inspiration at sign-up.
bool IsTimeForGameContest() {
  const ChangJingData& calendar = GameData::ChangJing;
  return calendar.Month() % 2 == 0 && calendar.Day() >= HuoDongData::YouXiZhiZuoCanSaiDayMin &&
         calendar.Day() <= HuoDongData::YouXiZhiZuoCanSaiDayMax &&
         HasInspirationFor(ShiJianData::YouXiBiSaiSuoXuLingGan);
}

}  // namespace

bool EnterContests(Bot& bot) {
  // Day 23 still passes. Later entries would leave too little of the month for the work.
  if (!bot.plan.competes || IsIll() || HasDeadline() || GameData::ChangJing.Day() > kLastSignUpDay) return false;
  if (GameData::Player.ZongChuangYi() < kLeastCreativity) return false;
  const HuoDongData& contests = GameData::HuoDong;
  // The chain stops at the first success. A career with a full list is skipped before its contest
  // is looked at, so no points go into a theme for a work that has no room.
  return (!kPainting.IsFull() && Enter(bot, kPainting, contests.ChaHuaBiSai, "MeiShu", "ChaHuaBiSai")) ||
         (!kMusic.IsFull() && Enter(bot, kMusic, contests.YinYueBiSai, "YinYue", "YinYueBiSai")) ||
         (!kWriting.IsFull() &&
          Enter(bot, kWriting, contests.DuanPianXiaoShuoBiSai, "XieZuo", "DuanPianXiaoShuoBiSai")) ||
         (IsTimeForGameContest() && Enter(bot, kProgramming, contests.YouXiZhiZuoBiSai, "YouXi", "YouXiZhiZuoBiSai"));
}

}  // namespace oneroom::playtest
