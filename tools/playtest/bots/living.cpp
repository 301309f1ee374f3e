/*
 * Looks after the bot's body: doctor, sleep, washing, exercise and games. Each habit compares the
 * player's figures with a limit and taps an object in the room and then a button. Plans can
 * neglect health or sleep, which switches the matching habits off. PlayGames alone checks nothing,
 * so its callers decide when it is due.
 */
#include "core/records/apartment_data.h"
#include "core/records/buff.h"
#include "core/records/player_data.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

// A little more than four hours of work take.
constexpr float kTired = 26, kGlum = 30, kUnfit = 35, kGrubby = 12;
constexpr int kCannotWaitMinutes = kMinutesPerDay / 2;

const PlayerData& player = GameData::Player;

// With several illnesses at once, the first in this order is the one that counts.
const Buff* Illness() {
  for (const BuffType type : {BuffType::BingRuGaoHuang, BuffType::DaBing, BuffType::XiaoBing}) {
    if (const Buff* illness = player.FindBuff(type)) return illness;
  }
  return nullptr;
}

}  // namespace

// A grave illness takes days to treat, so what is due is delivered first.
bool SeeDoctor(Bot& bot) {
  const Buff* illness = Illness();
  if (illness == nullptr || bot.plan.neglect == Neglect::kHealth) return false;
  // With work due, the visit is put off while more than half a day of the illness is left; at
  // exactly half a day the bot goes.
  if (HasDeadline() && illness->ShengYuChiXuTimeMin > kCannotWaitMinutes) return false;
  bot.Tap({"ChuMen", "QuYiYuanButton"});
  // The visit can be confirmed only if the button is there. Otherwise the screens are closed again
  // and false lets another habit have the turn.
  const bool affordable = bot.game.InSight("QueRenButton");
  if (affordable) bot.Tap("QueRenButton");
  bot.CloseScreens();
  return affordable;
}

bool Sleep(Bot& bot) {
  if (bot.plan.neglect == Neglect::kSleep) return false;
  if (player.TiLi() >= kTired && !player.HasBuff(BuffType::Kun)) return false;
  bot.Tap({"Chuang", "ShuiJiaoZhiTiLiManButton"});
  return true;
}

// One need at a call, cleanliness first: a bot that is both grubby and glum showers now and plays
// at a later call. An ill bot does not exercise, but can still go on to the test of its mood.
bool KeepFit(Bot& bot) {
  if (bot.plan.neglect == Neglect::kHealth) return false;
  if (player.QingJie() < kGrubby) {
    bot.Tap({"LinYu", "XiZaoButton"});
  } else if (player.JianKang() < kUnfit && Illness() == nullptr) {
    bot.Tap({"DiTan", "YunDong1Button"});
  } else if (player.XinQing() < kGlum) {
    PlayGames(bot);
  } else {
    return false;
  }
  return true;
}

void PlayGames(Bot& bot) { bot.Tap({"DianNao", "WanYouXiButton"}); }

}  // namespace oneroom::playtest
