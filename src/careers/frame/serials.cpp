/*
 * Carries a novel or a comic from its first chapter to its end and collects its readers day by
 * day. The work in progress and its copy in the history are tied by LiShiID, which is given out
 * when the first chapter is published. Finishing or abandoning removes the work in progress, while
 * the copy stays and keeps drawing readers until its interest is used up.
 */
#include "careers/frame/serials.h"

#include <cmath>

#include "careers/frame/earnings.h"
#include "core/apartment/status_display.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/tables/text_rows/game_text.h"
#include "core/wording.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr float kNoInterest = -0.01f;  // where the interest in a forgotten serial rests

// Rounding up before applying the rate makes the loss at least 0.1, so interest runs out instead
// of shrinking forever. At 7.5 the loss is 8 * 0.2 = 1.6, which leaves 5.9.
float Decayed(float interest) {
  const float rate = interest < 5 ? 0.1f : interest < 10 ? 0.2f : 0.3f;
  return interest - std::ceil(interest) * rate;
}

}  // namespace

// Whole numbers: 40 and a total of 61 give 50. The sum saturates before it is halved.
void BlendSnapshot(int& snapshot, Attribute attribute) {
  snapshot = SaturatingAdd(snapshot, GameData::Player.Total(attribute)) / 2;
}

// The result of the search is dereferenced at once, so a first chapter must have been published.
template <class Work>
Work& Serials<Work>::Published(const Work& work) const {
  return *FindIn(career.history,
                 [&](const Work& entry) { return entry.WorkType == Work::kSerial && entry.LiShiID == work.LiShiID; });
}

template <class Work>
void Serials<Work>::CompleteChapter(Work& work) const {
  BlendSnapshot(work.*career.creativity_snapshot, Attribute::ChuangYi);
  BlendSnapshot(work.*career.skill_snapshot, career.attribute);
}

template <class Work>
Work& Serials<Work>::PublishChapter(Work& work) const {
  const bool is_first = work.ZhangJieNum() <= 1;
  if (is_first) {
    // The ID must be set before archiving, or Published could not find the copy by it.
    work.LiShiID = (GameData::Player.*next_history_id)();
    career.Archive(work).DiYiZhangFaBuTimeDay = GameData::ChangJing.DayNum();
  }
  Work& published = Published(work);
  // The copy starts with the first chapter already counted. After each release it stands one
  // behind the work: 1 and 2, then 2 and 3.
  if (!is_first) published.SetZhangJieNum(published.ZhangJieNum() + 1);
  published.*career.creativity_snapshot = work.*career.creativity_snapshot;
  published.*career.skill_snapshot = work.*career.skill_snapshot;
  published.FaBuTimeDay = GameData::ChangJing.DayNum();

  work.SetZhangJieNum(work.ZhangJieNum() + 1);
  work.YiGongZuoTime = 0;
  PostToFeed(GameText(chapter_line));
  return published;
}

// The last chapter comes out with it, but leaves the snapshots as they were.
template <class Work>
void Serials<Work>::Finish(const Work& work) const {
  Work& published = Published(work);
  published.isWanJie = true;
  published.SetZhangJieNum(published.ZhangJieNum() + 1);
  published.FaBuTimeDay = GameData::ChangJing.DayNum();
  career.Remove(work);
  PostToFeed(GameText(game_text::kChapterPosted));
}

template <class Work>
void Serials<Work>::Abandon(const Work& work) const {
  // At chapter 1 nothing is out yet, so there is no copy to mark.
  if (work.ZhangJieNum() > 1) Published(work).SetIsQiKeng(true);
  career.Remove(work);
  GameTextManager::GetInstance().TiShengShuXingUpdate();
}

template <class Work>
void Serials<Work>::GatherReaders() const {
  int readers = 0;
  float income = 0;
  for (const auto& entry : career.history) {
    float& interest = entry->YueDuLiangShuaiJianXiShu;
    if (entry->WorkType == Work::kSerial && interest > 0) {
      const int gain = TruncateToInt(static_cast<float>(entry->YueDuLiangZengLiang()) * RandomFloat(0.7f, 1.3f));
      const float paid = entry->ShouRuZengLiang(gain);
      entry->YueDuLiang += gain;
      entry->SetMoney(entry->Money() + paid);
      readers = SaturatingAdd(readers, gain);
      income += paid;
      interest = Decayed(interest);
    }
    // Below zero, interest settles at one fixed value and the entry gains no more readers.
    if (interest < 0) interest = kNoInterest;
  }
  // Free readings count too, so popularity is granted before the return for a day without income.
  GainPopularity(static_cast<float>(readers) / PlayerData::YueDuLiangZhuanRenQiChangLiang);
  if (income <= 0) return;
  Earn(income);
  PostToFeed(Fill(GameText(income_line), {{"*", AmountText(income)}}));
}

// The member functions are defined in this file, so a further kind of serial needs its own line
// here to link.
template struct Serials<XieZuoWorkData>;
template struct Serials<HuiHuaWorkData>;

// Days run one by one because interest decays between them; each paying day posts its own line.
void PlayerData::XieZuoLiShiYueDuLiangShouRuBianHua(int days) {
  for (int day = 0; day < days; ++day) kNovels.GatherReaders();
}

void PlayerData::HuiHuaLiShiYueDuLiangShouRuBianHua(int days) {
  for (int day = 0; day < days; ++day) kComics.GatherReaders();
}

}  // namespace oneroom
