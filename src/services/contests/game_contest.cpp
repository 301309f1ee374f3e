/*
 * Runs the game-making contest from its entry days to its prize. AdmitToGameContest checks the
 * player and takes the cost, YouXiZhiZuoGengXinEnd ranks the stored score, and
 * YouXiZhiZuoBiSaiGengXin1 sets up a new contest. The contest's state links them, so a joined
 * contest must be settled before it is reset.
 */
#include "services/contests/game_contest.h"

#include "careers/frame/career.h"
#include "core/clock/buffs.h"
#include "core/panels/prompt.h"
#include "core/records/activities_data.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/story_data.h"
#include "core/tables/text_rows/game_huo_dong.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "events/inspiration.h"
#include "platform/text.h"
#include "services/contests/ranking.h"

namespace oneroom {

namespace {

constexpr int kInspiration = ShiJianData::YouXiBiSaiSuoXuLingGan;
constexpr float kWeakestRival = 0.8f;
constexpr float kStrongestRival = 1.2f;

}  // namespace

// Month 2 passes and month 3 does not.
bool IsGameContestMonth() { return GameData::ChangJing.Month() % 2 == 0; }

// Both the first and the last entry day are open.
bool IsGameContestOpen() {
  const ChangJingData& calendar = GameData::ChangJing;
  return IsGameContestMonth() && calendar.Day() >= HuoDongData::YouXiZhiZuoCanSaiDayMin &&
         calendar.Day() <= HuoDongData::YouXiZhiZuoCanSaiDayMax;
}

// The checks run in order and the player is told the first that fails. Inspiration is spent after
// the last one, so a refusal costs nothing.
bool AdmitToGameContest() {
  if (IsIll()) {
    ShowNotice(HuoDongText(game_huo_dong::kTooIllForContest));
  } else if (!HasInspiration(kInspiration)) {
    ShowNotice(Fill(GameUi(game_ui::kContestNeedsInspiration), {{"[n]", kInspiration}}));
  } else if (!kProgramming.HasUnlocked(GameData::HuoDong.YouXiZhiZuoBiSai.BenYueZhuTi)) {
    ShowNotice(HuoDongText(game_huo_dong::kElementLocked));
  } else {
    SpendInspiration(kInspiration);
    return true;
  }
  return false;
}

void HuoDongData::YouXiZhiZuoBiSaiGengXin1() {
  YouXiZhiZuoBiSai.DrawTheme();
  YouXiZhiZuoBiSai.ZhuangTai = HuoDongZhuangTai::WeiBaoMing;
}

// Does nothing unless the player took part. It leaves the state as it is, so a second call before
// the reset would pay again.
void HuoDongData::YouXiZhiZuoGengXinEnd() {
  if (YouXiZhiZuoBiSai.ZhuangTai != HuoDongZhuangTai::YiCanSai) return;
  // Five course values make the base; if they add up to 100, the rivals score between 80 and 120.
  const float base = KeChengChuangYiZhongZhi + KeChengXieZuoZhongZhi + KeChengMeiShuZhongZhi + KeChengYinYueZhongZhi +
                     KeChengBianChengZhongZhi;
  const int rank = DrawRank(static_cast<float>(DangQianYouXiZhiZuoBiSaiFenShu), {base, kWeakestRival, kStrongestRival});
  SettleRank(YouXiZhiZuoBiSai.prizes, rank, game_text::kGameContestFirstPrize);
}

}  // namespace oneroom
