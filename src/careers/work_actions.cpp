// The careers' timed actions.

#include <memory>
#include <utility>

#include "careers/frame/contest_entries.h"
#include "careers/music/works.h"
#include "careers/pages.h"
#include "careers/painting/works.h"
#include "careers/programming/works.h"
#include "careers/writing/works.h"
#include "core/actions/action_driver.h"
#include "core/apartment/status_display.h"
#include "core/records/activities_data.h"
#include "platform/numbers.h"

namespace oneroom {
namespace {

// The contest advances an hour at a time and pauses only after its end, not before.
constexpr Pace kContestPace{
    .step = kMinutesPerHour, .wait = 0.04f, .tween = 0.08f, .pause_before_end = 0, .pause_after_end = kActionPause};
constexpr float kContestStamina = 100;

// The action shares the work, which a deadline or the close of a contest may take out of its list meanwhile.
// Settle is the career's own, in its works.h.
template <class Work>
Action WorkOn(const Career& career, int hours, std::shared_ptr<Work> work, TiGaoShuXing gains,
              const ContestEntries<Work>* entries = nullptr) {
  // The closure owns its share of the work and its copy of the gains, but entries is a raw
  // pointer, so what it points to must outlive the action.
  auto credit = [hours, work = std::move(work), gains, entries]() mutable {
    // The hours are credited in one go when the action ends, not while it runs.
    work->YiGongZuoTime += hours;
    // Applied before Settle, so the attribute totals that Settle records include whatever this
    // action gained.
    gains.ZengJiaTGSX();
    // A finished work is settled and never tested for lateness; only an unfinished one can be
    // dropped below.
    if (work->IsDone()) {
      Settle(*work);
    } else if constexpr (requires { Work::kContestEntry; }) {
      // Compiled only for work types that have kContestEntry. Such a type must be given entries,
      // because the pointer is used without a null test.
      entries->DropIfLate(*work);
    }
    // Refreshes last, after the work may have been settled or dropped.
    RefreshCareerPages();
  };
  return {.state = career.state,
          .animation = career.animation,
          .minutes = hours * kMinutesPerHour,
          .pace = kWorkPace,
          .on_end = std::move(credit)};
}

// Programming and creativity count double, music and writing half. Totals of 100, 50, 40, 20 and
// 30 for programming, art, music, writing and creativity score 200 + 50 + 20 + 10 + 60 = 340. The
// sum is made in double and truncated once.
int GameContestScore(const PlayerData& player) {
  return TruncateToInt(2.0 * player.ZongBianCheng() + player.ZongMeiShu() + 0.5 * player.ZongYinYue() +
                       0.5 * player.ZongXieZuo() + 2.0 * player.ZongChuangYi());
}

void EnterGameContest() {
  PlayerData& player = GameData::Player;
  // Entering costs stamina except in the JiQiRen mode.
  if (GameData::ThisGameMode != GameModes::JiQiRen) player.AddToNeed(Need::TiLi, -kContestStamina);
  // Comes before the score is taken, so the points gained by taking part count towards it.
  player.AddRandomAttributePoints(HuoDongData::YouXiZhiZuoZengZhangShuXingNum);
  GameTextManager::GetInstance().TiShengShuXingUpdate();
  GameTextManager::GetInstance().ZuoShangUpdate();
  // The contest is marked as entered and the score stored together; no ranking is worked out at
  // this step.
  GameData::HuoDong.YouXiZhiZuoBiSai.ZhuangTai = HuoDongZhuangTai::YiCanSai;
  GameData::HuoDong.DangQianYouXiZhiZuoBiSaiFenShu = GameContestScore(player);
}

}  // namespace

// This action and the painting and music ones pass their contest's entries, so a late entry can be
// dropped when the hours end.
void XingDongController::XieZuoWork(int hour, std::shared_ptr<XieZuoWorkData> work, TiGaoShuXing gains) {
  Perform(WorkOn(kWriting, hour, std::move(work), gains, &kStoryEntries));
}

void XingDongController::HuiHuaWork(int hour, std::shared_ptr<HuiHuaWorkData> work, TiGaoShuXing gains) {
  Perform(WorkOn(kPainting, hour, std::move(work), gains, &kIllustrationEntries));
}

void XingDongController::YinYueWork(int hour, std::shared_ptr<YinYueWorkData> work, TiGaoShuXing gains) {
  Perform(WorkOn(kMusic, hour, std::move(work), gains, &kMusicEntries));
}

void XingDongController::BianChengWork(int hour, std::shared_ptr<BianChengWorkData> work, TiGaoShuXing gains) {
  // Passes no entries, leaving the pointer null.
  Perform(WorkOn(kProgramming, hour, std::move(work), gains));
}

void XingDongController::ZiYouLianXi(int hour, TiGaoShuXing gains, DongHuaType animation) {
  // Practice has no work behind it: only the gains are applied, and no career page needs a
  // refresh.
  Perform({.state = PlayerZhuangTai::XueXi,
           .animation = animation,
           .minutes = hour * kMinutesPerHour,
           .pace = kWorkPace,
           .on_end = [gains]() mutable { gains.ZengJiaTGSX(); }});
}

void XingDongController::YouXiZhiZuoBiSai(int hour) {
  // The entry takes effect in EnterGameContest when the time has run out, not when the action
  // starts.
  Perform({.state = PlayerZhuangTai::YouXiZhiZuoBiSai,
           .animation = DongHuaType::BianCheng,
           .minutes = hour * kMinutesPerHour,
           .pace = kContestPace,
           .on_end = EnterGameContest});
}

}  // namespace oneroom
