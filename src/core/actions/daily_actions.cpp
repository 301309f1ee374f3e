/*
 * Turns sleep, washing, exercise and games into timed actions: each method works out a length, a
 * pace and effects, and hands them to Perform. Perform drops an action silently when it cannot
 * start, so the methods that first change statistics or buffs ask CanStart themselves.
 */
#include <algorithm>

#include "core/actions/action_driver.h"
#include "core/clock/buffs.h"
#include "core/clock/clock.h"
#include "core/feed/feed.h"
#include "core/hooks.h"
#include "core/records/apartment_data.h"
#include "core/records/attribute_gains.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/records/statistics_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr Pace kSleepPace{.step = 10, .wait = 0.02f, .tween = 0.04f};
// Outweighs what rounding loses: less than a minute by truncation and at most 9 minutes by the
// ten-minute steps.
constexpr int kLieInMinutes = 16;  // slept beyond what full stamina takes
constexpr int kShortestRest = 36, kLongestRest = 9999;

constexpr int kShortestDreamingSleep = 360;
constexpr float kDreamChance = 0.2f;
constexpr int kLeastDreamCreativity = 10, kMostDreamCreativity = 30;

constexpr int kShortestShower = 15, kShortestToilet = 5, kLongestWash = 60;
constexpr int kShowerSubSteps = 4, kToiletSubSteps = 5;
constexpr float kShowerSeconds = 0.5f, kToiletSeconds = 1;

constexpr int kShortExerciseStep = 2;
constexpr int kLeastGameCreativity = 5, kMostGameCreativity = 10;

// Applies the gain at once and returns the amount drawn, so that a message can quote it.
int GainCreativity(int least, int most) {
  TiGaoShuXing gains{.TGChuangYi = RandomInt(least, most + 1)};
  gains.ZengJiaTGSX();
  return gains.TGChuangYi;
}

// The sweet dream.
void AddMengBuff() {
  // The draw comes first, so AddBuff is tried about one time in five. If it returns false, there
  // is neither creativity nor a post.
  if (RandomFloat(0, 1) >= kDreamChance || !AddBuff(BuffType::MeiMeng)) return;
  // Filling in the text is also what grants the creativity.
  PostToFeed(
      Fill(GameText(game_text::kHadSweetDream), {{"*", GainCreativity(kLeastDreamCreativity, kMostDreamCreativity)}}));
}

// Six hours make 360 minutes and may bring the dream; five make 300 and get no on_end at all.
Action Sleep(int minutes) {
  return {.state = PlayerZhuangTai::ShuiJiao,
          .animation = DongHuaType::ShuiJiao,
          .minutes = minutes,
          .pace = kSleepPace,
          .on_end = minutes >= kShortestDreamingSleep ? AddMengBuff : nullptr};
}

// If filling from empty takes 50 minutes, each minute gives 2 points, so a need at 41 takes 29.5,
// rounded up to 30. A full need still takes the shortest time.
int MinutesToFill(float need, float minutes_from_empty, int shortest) {
  return std::clamp(CeilToInt((100 - need) / (100 / minutes_from_empty)), shortest, kLongestWash);
}

// Minute by minute, in the same real time however many there are.
Pace PaceWithin(float seconds, int minutes, int sub_steps) {
  // A shower of 15 minutes makes 60 moves of about 0.008 seconds, one of 60 minutes 240 shorter
  // ones. The minutes must not be 0; MinutesToFill sees to that with its lower bound.
  const float wait = seconds / static_cast<float>(sub_steps * minutes);
  return {.step = 1, .wait = wait, .tween = wait, .sub_steps = sub_steps};
}

}  // namespace

void XingDongController::ShuiJiao(int hour) { Perform(Sleep(hour * kMinutesPerHour)); }

void XingDongController::ShuiJiaoZhiTiLiMan() {
  if (!CanStart()) return;
  hooks::CountSleepForAutoSave();
  const float gain = hooks::TravelStaminaPerMinute() + 100 / PlayerData::ShuiJiaoJiZhi;
  // At 40 stamina and a gain of 0.25 a minute, this is 240 + 16 = 256 minutes. At full stamina
  // only the 16 remain, which the clamp below raises to 36.
  const int minutes = TruncateToInt((100 - GameData::Player.TiLi()) / gain) + kLieInMinutes;
  RemoveBuffs(BuffType::Kun);
  Perform(Sleep(std::clamp(minutes, kShortestRest, kLongestRest)));
}

void XingDongController::XiZao() {
  const int minutes = MinutesToFill(GameData::Player.QingJie(), PlayerData::XiZaoJiZhi, kShortestShower);
  Perform({.state = PlayerZhuangTai::XiZao,
           .animation = DongHuaType::XiZao,
           .minutes = minutes,
           .pace = PaceWithin(kShowerSeconds, minutes, kShowerSubSteps)});
}

void XingDongController::ShangCeSuo() {
  const int minutes = MinutesToFill(GameData::Player.RuCe(), PlayerData::CeSuoJiZhi, kShortestToilet);
  Pace pace = PaceWithin(kToiletSeconds, minutes, kToiletSubSteps);
  // This pause is kept when animations are skipped, so even then the action is not over when
  // Perform returns.
  pace.pause_after_end = kActionPause;
  Perform({.state = PlayerZhuangTai::ShangCeSuo,
           .animation = DongHuaType::ShangCeSuo,
           .minutes = minutes,
           .pace = pace,
           .on_end = FlushToilet});
}

void XingDongController::YunDong(int hour) {
  if (!CanStart()) return;
  GameData::TongJi.YunDongTime += hour;
  Pace pace = kLeisurePace;
  // One hour in steps of 2 takes 30 steps instead of 15, so short exercise stays on screen longer.
  if (hour <= 1) pace.step = kShortExerciseStep;
  Perform({.state = PlayerZhuangTai::YunDong,
           .animation = DongHuaType::YunDong,
           .minutes = hour * kMinutesPerHour,
           .pace = pace});
}

void XingDongController::WanYouXi(int hour) {
  if (!CanStart()) return;
  GameData::TongJi.WanYouXiTime += hour;
  // The creativity comes in on_over, once the state is back to normal, and is not announced.
  Perform({.state = PlayerZhuangTai::WanYouXi,
           .animation = DongHuaType::WanYouXi,
           .minutes = hour * kMinutesPerHour,
           .pace = kLeisurePace,
           .on_over = [] { GainCreativity(kLeastGameCreativity, kMostGameCreativity); }});
}

}  // namespace oneroom
