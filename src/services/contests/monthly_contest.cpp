/*
 * Carries a monthly contest through sign-up, closing and judging for three careers. BaoMingCanSai
 * starts an entry among the career's works, GengXin28 drops entries still there, and GengXin1
 * judges one found in the history. The contest's state and Index live in the shared record and tie
 * the steps together.
 */
#include "services/contests/monthly_contest.h"

#include "careers/pages.h"
#include "core/feed/feed.h"
#include "core/panels/prompt.h"
#include "core/tables/text_rows/game_text.h"
#include "core/tables/text_rows/game_ui.h"
#include "core/tooltips/tips.h"
#include "services/contests/ranking.h"

namespace oneroom {

namespace {

constexpr int kEntryHours = 12;
constexpr float kSkillWeight = 1.5f;  // in a score, against creativity
constexpr float kWeakestRival = 0.5f;
constexpr float kStrongestRival = 1.5f;

template <class Work>
void BaoMing(const MonthlyContest<Work>& contest) {
  TipsController::GetInstance().Exit();
  Work& entry = contest.career().Start(Work::kContestEntry, GameUi(game_ui::kEntryName), kEntryHours);
  (entry.*contest.themes).push_back(contest.record().BenYueZhuTi);
  entry.HuoJiangQingKuangNow = HuoJiangQingKuang::CanSaiZhong;
  // Judge finds the entry again by this number.
  entry.HuoDongIndex = contest.record().Index;
  contest.record().ZhuangTai = HuoDongZhuangTai::YiBaoMing;
  PostToFeed(GameText(game_text::kSignedUp));
  RefreshCareerPages();
}

// Returns without a prize if the history has no entry with the current Index.
template <class Work>
void Judge(const MonthlyContest<Work>& contest) {
  const CareerOf<Work>& career = contest.career();
  const auto entry = FindIn(career.history, [&](const Work& work) {
    return work.WorkType == Work::kContestEntry && work.HuoDongIndex == contest.record().Index;
  });
  if (!entry) return;

  // Creativity 100 and skill 100 give 100 + 1.5 * 100 = 250.
  const float score = static_cast<float>(*entry.*career.creativity_snapshot) +
                      kSkillWeight * static_cast<float>(*entry.*career.skill_snapshot);
  // With both references at 150 the base is 100 + 100 = 200, so rivals score from 100 to 300.
  const float base = 2 * GameData::HuoDong.KeChengChuangYiZhongZhi / 3 + 2 * contest.reference / 3;
  const int rank = DrawRank(score, {base, kWeakestRival, kStrongestRival});
  entry->HuoJiangQingKuangNow = SettleRank(contest.record().prizes, rank, contest.first_prize_row);
  RefreshCareerPages();
}

}  // namespace

// Once the state has left WeiBaoMing a call does nothing, so a second click cannot start a second
// entry.
template <class Work>
void MonthlyContest<Work>::BaoMingCanSai() const {
  if (record().ZhuangTai != HuoDongZhuangTai::WeiBaoMing) return;
  if (career().IsFull()) {
    ShowNotice(GameText(game_text::kWorksFull));
  } else if (!career().HasUnlocked(record().BenYueZhuTi)) {
    ShowNotice(GameText(theme_locked_row));
  } else {
    BaoMing(*this);
  }
}

template <class Work>
void MonthlyContest<Work>::GengXin28() const {
  if (std::erase_if(career().works, [](const auto& work) { return work->WorkType == Work::kContestEntry; }) > 0) {
    RefreshCareerPages();
    PostToFeed(GameText(entries.closed_line));
  }
  // YiCanSai is kept because GengXin1 judges in that state alone; the other states become closed.
  if (record().ZhuangTai != HuoDongZhuangTai::YiCanSai) record().ZhuangTai = HuoDongZhuangTai::BaoMingJieZhi;
}

template <class Work>
void MonthlyContest<Work>::GengXin1() const {
  // Judging comes before the new theme and number, since the entry is matched by the old Index.
  if (record().ZhuangTai == HuoDongZhuangTai::YiCanSai) Judge(*this);
  record().DrawTheme();
  ++record().Index;
  record().ZhuangTai = HuoDongZhuangTai::WeiBaoMing;
}

// The methods are defined in this source file, so a further career needs its own line here to
// link.
template struct MonthlyContest<XieZuoWorkData>;
template struct MonthlyContest<HuiHuaWorkData>;
template struct MonthlyContest<YinYueWorkData>;

}  // namespace oneroom
