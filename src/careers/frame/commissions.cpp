/*
 * Moves a commission from the offers into the career's works, and ends it with pay or a penalty.
 * Delivery earns the money and popularity; a cancellation and a missed deadline both end in
 * Breach. Either end posts to the feed and removes the work.
 */
#include "careers/frame/commissions.h"

#include "careers/frame/earnings.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/payment.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {

template <class Work>
void Commissions<Work>::Accept(const std::shared_ptr<Work>& offer) const {
  // The work in progress is a copy. The erasure goes by pointer, so another offer with equal terms
  // stays.
  career.works.push_back(std::make_shared<Work>(*offer));
  std::erase(offers, offer);
}

template <class Work>
void Commissions<Work>::Deliver(const Work& work) const {
  if (work.JiaoGaoTime < 0) return;  // the deadline passed during its last action
  Earn(work.Money());
  GainPopularity(static_cast<float>(work.TG_RenQi));
  PostToFeed(Fill(GameText(delivered_line), {{"*", Shortest(work.Money())}}));
  career.Remove(work);
}

template <class Work>
void Commissions<Work>::CountDown(int days) const {
  // A copy, because Breach removes works from the career's list during the loop.
  const SharedList<Work> last_first(career.works.rbegin(), career.works.rend());
  for (const auto& work : last_first) {
    if (work->WorkType != Work::kCommission) continue;
    // With 1 day left, one day's count gives 0, still in time; the next gives -1 and a breach.
    work->JiaoGaoTime = std::max(work->JiaoGaoTime - days, -1);
    if (work->JiaoGaoTime < 0) Breach(*work, expired_line);
  }
}

template <class Work>
void Commissions<Work>::Breach(const Work& work, int line) const {
  GameToEndController::GetInstance().ThisEndTextType = EndTextType::PeiWeiYueJinPoChan;  // in case the cash runs out
  Pay(static_cast<float>(work.PeiKuan()));
  PostToFeed(Fill(GameText(line), {{"*", work.PeiKuan()}}));
  career.Remove(work);
}

template struct Commissions<HuiHuaWorkData>;
template struct Commissions<YinYueWorkData>;

void PlayerData::JieGaoJieGaoTimeJianShao(int days) {
  kPaintingCommissions.CountDown(days);
  kMusicCommissions.CountDown(days);
}

}  // namespace oneroom
