// What the warehouse's stock earns each day.

#include <algorithm>

#include "careers/frame/career.h"
#include "careers/frame/earnings.h"
#include "core/feed/feed.h"
#include "core/payment.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kTrickle = 10;      // the most copies a day that a sated market takes
constexpr int kNearlySated = 50;  // copies short of an art book's or an album's ceiling

// What the market wants of one work today.
struct Demand {
  int copies = 0;
  float price = 0;
  float popularity = 0;  // of each copy
};

// A random cut of the gap, from a tenth up to the given share, with the fraction dropped: a gap of
// 600 and a share of 0.3 give 60 to 180 copies.
int ShareOf(int gap, float most) { return TruncateToInt(RandomFloat(0.1f, most) * static_cast<float>(gap)); }

// Turns a serial's readings into a market size, then sells part of what that market has not bought
// yet. With a market of 1000 and 400 sold, the gap is 600. A share of 10 copies or fewer, as with
// any gap up to 33, is replaced by the random trickle, which may be 0, so a sated serial can still
// sell a little.
template <class Work>
int SerialDemand(const Work& serial) {
  float readers_per_copy = PlayerData::ShouFeiYueDuLiangZhuanXiaoLiang;
  if (!serial.isFuFei) readers_per_copy *= PlayerData::MianFeiYueDuLiangBiShouFeiYueDuLiangBeiShu;
  const int market = TruncateToInt(static_cast<float>(serial.YueDuLiang) / readers_per_copy);
  const int copies = market > serial.ZongXiaoLiangNum ? ShareOf(market - serial.ZongXiaoLiangNum, 0.3f) : 0;
  return copies > kTrickle ? copies : RandomInt(0, kTrickle + 1);
}

// Unlike a serial, the ceiling here comes from the caller. Within 50 copies of it, or past it, the
// market takes at least 1 copy a day, so the total may climb beyond the ceiling.
int DemandBelow(int ceiling, const PrintableWork& work, float largest_share) {
  const int gap = SaturatingAdd(ceiling, -work.ZongXiaoLiangNum);
  return gap > kNearlySated ? ShareOf(gap, largest_share) : RandomInt(1, kTrickle + 1);
}

// Popularity is left at 0 for novels and comics, so their copies bring in money alone.
Demand ForNovel(const XieZuoWorkData& novel) { return {SerialDemand(novel), novel.GetLiRun()}; }

Demand ForComic(const HuiHuaWorkData& comic) { return {SerialDemand(comic), comic.GetManHuaLiRun()}; }

Demand ForArtBook(const HuiHuaWorkData& book) {
  return {DemandBelow(book.HuaJiZuiDaXiaoLiang(), book, 0.3f), book.GetHuaJiLiRun(),
          PlayerData::HuaJiBenShuZhuanHuaRenQi};
}

Demand ForAlbum(const YinYueWorkData& album) {
  return {DemandBelow(album.YinYueZhuanJiZuiDaXiaoLiang(), album, 0.2f), PlayerData::YinYueZhuanJiShouJia,
          PlayerData::ZhuanJiZhangShuZhuanHuaRenQi};
}

template <class Work>
void Sell(const SharedList<Work>& history, decltype(Work::WorkType) kind, Demand (*demand_for)(const Work&), int line,
          int decimals) {
  float income = 0;
  for (const auto& work : history) {
    // The kind has to be compared because one history can hold several: comics and art books share
    // theirs.
    if (!work->isChuBan || work->WorkType != kind) continue;
    const Demand demand = demand_for(*work);
    // Stock caps the sale: a demand of 40 with 25 in stock sells 25. The demand is drawn before
    // the total below grows, since it depends on that total.
    const int copies = std::min(demand.copies, work->KuCunNum);
    work->KuCunNum -= copies;
    work->ZongXiaoLiangNum = SaturatingAdd(work->ZongXiaoLiangNum, copies);
    GainPopularity(demand.popularity * static_cast<float>(copies));
    income += static_cast<float>(copies) * demand.price;
  }
  // A kind that earned nothing today adds no line to the feed.
  if (income <= 0) return;
  Earn(income);
  PostToFeed(Fill(GameText(line), {{"[m]", Fixed(income, decimals)}}));
}

}  // namespace

void PlayerData::XiaoShouChuBanWu() {
  Sell(XieZuoChuangZuoLiShiList, XieZuoWorkType::XiaoShuo, ForNovel, game_text::kNovelsSold, 1);
  Sell(HuiHuaChuangZuoLiShiList, HuiHuaWorkType::ManHuaLianZai, ForComic, game_text::kComicsSold, 1);
  Sell(HuiHuaChuangZuoLiShiList, HuiHuaWorkType::HuaJi, ForArtBook, game_text::kArtBooksSold, 1);
  Sell(YinYueChuangZuoLiShiList, YinYueWorkType::YinYueZhuanJi, ForAlbum, game_text::kAlbumsSold, 0);
}

}  // namespace oneroom
