/*
 * Finds painting and music commissions that a bot can finish in time, takes the one that pays best
 * by the hour, and works on whatever is due first. The works under way in writing, painting and
 * music are turned into a list of jobs with days left, built anew on each call from the records.
 * That list decides whether one more job fits, which job comes next, and whether other habits must
 * hold back.
 */
#include "careers/frame/commissions.h"

#include <algorithm>

#include "core/clock/buffs.h"
#include "events/story.h"
#include "playtest/bots/desk.h"
#include "playtest/bots/habits.h"

namespace oneroom::playtest {
namespace {

constexpr float kSlackHours = 3;
constexpr int kInspirationToSpare = 40;

// A work that has to be done in so many days after this one.
struct Job {
  const Career* career;
  const WorkData* work;
  int days;
};

template <class Work>
void AddJobs(std::vector<Job>& jobs, const CareerOf<Work>& career) {
  for (const auto& work : career.works) {
    // Contest entries are due on the last day of the month: on day 20 of a month of 30, counted
    // from 0, that leaves 9 days.
    if (work->WorkType == Work::kContestEntry) {
      // A kind of work that has no kCommission at all skips this branch at compile time, so one
      // template serves careers with and without commissions.
      jobs.push_back({&career, work.get(), kDaysPerMonth - 1 - GameData::ChangJing.Day()});
    } else if constexpr (requires { Work::kCommission; }) {
      if (work->WorkType == Work::kCommission) jobs.push_back({&career, work.get(), work->JiaoGaoTime});
    }
  }
}

std::vector<Job> JobsInHand() {
  std::vector<Job> jobs;
  AddJobs(jobs, kWriting);
  AddJobs(jobs, kPainting);
  AddJobs(jobs, kMusic);
  return jobs;
}

// Takes the jobs in order of deadline and asks at each whether the hours up to there fit. At
// midday with 8 hours a day, a new job of 8 hours due in 1 day passes, as 8 + 3 is within 1.5 * 8
// = 12. An older one of 10 hours due in 2 days then fails, as 18 + 3 is more than 2.5 * 8 = 20,
// and the new job is refused.
bool FitsIn(const Job& added) {
  std::vector<Job> jobs = JobsInHand();
  jobs.push_back(added);
  std::ranges::stable_sort(jobs, {}, &Job::days);
  const float rest_of_today = 1 - static_cast<float>(GameData::ChangJing.MinuteNum()) / kMinutesPerDay;
  int hours = 0;
  for (const Job& job : jobs) {
    hours += job.work->ShengYuGongZuoTime();
    // A run that ends before the deadline leaves only the days up to its end.
    const float days = static_cast<float>(std::min(job.days, DaysLeft())) + rest_of_today;
    if (static_cast<float>(hours) + kSlackHours > days * WorkHoursPerDay()) return false;
  }
  return HasInspirationFor(hours);
}

bool HasSkillFor(const HuiHuaWorkData& offer) {
  return GameData::Player.ZongMeiShu() >= offer.YQ_MeiShu && GameData::Player.ZongXieZuo() >= offer.YQ_XieZuo;
}
bool HasSkillFor(const YinYueWorkData& offer) { return GameData::Player.ZongYinYue() >= offer.YQ_YinYue; }

struct Offer {
  const Career* career = nullptr;
  const CommissionWork* work = nullptr;
  float wage = 0;
};

// One place on the list is left to the bot's own works.
template <class Work>
void FindBetter(Offer& best, Bot& bot, const Commissions<Work>& market) {
  // With room for 5 works, a bot that has 4 looks no further.
  if (std::ssize(market.career.works) + 1 >= market.career.max_works) return;
  for (const auto& offer : market.offers) {
    // Pay by the hour: 600 for 12 hours is 50. It has to beat the best so far, so equal offers
    // leave the earlier one in place. FitsIn comes last because it gathers and sorts the jobs
    // again for each offer.
    const float wage = offer->Money() / static_cast<float>(offer->Time);
    if (wage > best.wage && GameData::Player.ZongRenQi() >= offer->YQ_RenQi &&
        GameData::Player.ZongChuangYi() >= offer->YQ_ChuangYi && HasSkillFor(*offer) &&
        Desk(bot, market.career).CanUnlock(offer->NengLiXuQiuID) &&
        FitsIn({&market.career, offer.get(), offer->JiaoGaoTime})) {
      best = {&market.career, offer.get(), wage};
    }
  }
}

bool TakeCommission(Bot& bot, int least_wage) {
  if (IsIll() && HasDeadline()) return false;
  // The least wage stands in as the offer to beat. While `work` stays null, nothing has beaten it,
  // and an offer that pays exactly that much is passed over.
  Offer best{.wage = static_cast<float>(least_wage)};
  if (bot.plan.paints) FindBetter(best, bot, kPaintingCommissions);
  if (bot.plan.composes) FindBetter(best, bot, kMusicCommissions);
  if (best.work == nullptr) return false;
  Desk desk(bot, *best.career);
  // Unlocking comes first, as it changes tabs and closes the screens; TapCard then opens the one
  // it needs.
  desk.Unlock(best.work->NengLiXuQiuID);
  desk.TapCard("JieGao", *best.work, "JieGaoButton");
  if (bot.tally.first_commission_day == 0) bot.tally.first_commission_day = GameData::ChangJing.DayNum();
  return true;
}

}  // namespace

// A bot short of cash takes whatever pays more than nothing.
bool TakeGoodCommission(Bot& bot) { return TakeCommission(bot, bot.SpareCash() < 0 ? 0 : bot.plan.good_wage); }

bool TakeAnyCommission(Bot& bot) { return HasInspirationFor(kInspirationToSpare) && TakeCommission(bot, 0); }

bool WorkToDeadline(Bot& bot) {
  const std::vector<Job> jobs = JobsInHand();
  if (jobs.empty()) return false;
  // Of jobs due on the same day the first in the list is taken: writing, then painting, then
  // music.
  const Job& first = *std::ranges::min_element(jobs, {}, &Job::days);
  return Desk(bot, *first.career).WorkOn(*first.work);
}

bool HasDeadline() { return !JobsInHand().empty(); }

}  // namespace oneroom::playtest
