/*
 * Ends a contest entry in one of three ways: submitted, dropped because the entries have closed,
 * or withdrawn. Each sets the contest's state as the work leaves the career's hands, so the two
 * must change together.
 */
#include "careers/frame/contest_entries.h"

#include "core/feed/feed.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {
namespace {

// True on the day numbered kDaysPerMonth alone. Submit does nothing on that day, and DropIfLate
// acts only then.
bool EntriesHaveClosed() { return GameData::ChangJing.Day() == kDaysPerMonth; }

}  // namespace

template <class Work>
void ContestEntries<Work>::Submit(Work& entry) const {
  if (EntriesHaveClosed()) return;
  contest.ZhuangTai = HuoDongZhuangTai::YiCanSai;
  PostToFeed(Fill(GameText(game_text::kSubmitted), {{"*", Literal(entry.Name)}}));
  career.Complete(entry);
}

template <class Work>
void ContestEntries<Work>::DropIfLate(const Work& work) const {
  // Other kinds of work are left alone, so the caller need not check the kind.
  if (work.WorkType != Work::kContestEntry || !EntriesHaveClosed()) return;
  contest.ZhuangTai = HuoDongZhuangTai::BaoMingJieZhi;
  PostToFeed(GameText(closed_line));
  career.Remove(work);
}

template <class Work>
void ContestEntries<Work>::Withdraw(const Work& entry) const {
  contest.ZhuangTai = HuoDongZhuangTai::WeiBaoMing;
  career.Remove(entry);
  PlaySound(kBinSound);
  PostToFeed(GameText(game_text::kWithdrawn));
}

template struct ContestEntries<XieZuoWorkData>;
template struct ContestEntries<HuiHuaWorkData>;
template struct ContestEntries<YinYueWorkData>;

}  // namespace oneroom
