/*
 * Turns a plan into a game and carries it to release or cancellation. StartGame charges the
 * outsourcing fee and starts four linked works, whose hours come from the scale and the type
 * weights. Settle records the player's skill when the program is finished. FaBuYouXi archives the
 * program, opens its sales and removes the four current works, as Cancel does without archiving.
 */
#include "careers/programming/works.h"

#include "careers/frame/career.h"
#include "careers/frame/earnings.h"
#include "careers/frame/game_parts.h"
#include "careers/programming/market.h"
#include "core/feed/feed.h"
#include "core/sounds.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/text.h"

namespace oneroom {
namespace {

using enum YouXiZhanBiType;

constexpr float kPricePerHour = 0.065f;
constexpr float kInterestAtRelease = 5;

// Tiers count from 1, so tier 2 reads index 1. Tier 0 yields 0, and a tier outside the table makes
// at() throw.
int OfTier(const BianChengManager::ByTier& values, int tier) {
  return tier == 0 ? 0 : values.at(static_cast<std::size_t>(tier - 1));
}

template <class Work>
Work& StartPart(const CareerOf<Work>& career, const std::string& title, int hours, int link) {
  Work& part = career.Start(Work::kGamePart, title, hours);
  // The four works of a game carry the same link, which ties them together.
  part.WeiYiIndex = link;
  return part;
}

void RemoveAllParts(const WorkData& part) {
  // Finds all four parts before removing the first, so the lookup never runs on a game that is
  // half gone.
  const GameParts game = GameOf(part);
  kWriting.Remove(*game.design);
  kPainting.Remove(*game.art);
  kMusic.Remove(*game.music);
  kProgramming.Remove(*game.program);
}

}  // namespace

float GamePlan::Weight(YouXiZhanBiType discipline) const {
  // A missing type is passed as 0; types beyond the second have no effect on the weight.
  return BianChengManager::YouXiShuXingZhanBi(types.empty() ? 0 : types[0], types.size() < 2 ? 0 : types[1],
                                              discipline);
}

int GamePlan::GetGongZuoShiJian(YouXiZhanBiType discipline) const {
  // Cuts off the fraction: 40 hours at a weight of 0.72 give 28.
  return TruncateToInt(static_cast<float>(GetBuTongGuiMoBuTongShuXingTime(scale, discipline)) * Weight(discipline));
}

int GamePlan::GetZongGongShi() const {
  // Adds the hours after each was truncated, so the total matches the four works exactly: 10.6 and
  // 10.6 count as 20, not 21.
  return GetGongZuoShiJian(BianCheng) + GetGongZuoShiJian(MeiShu) + GetGongZuoShiJian(YinYue) +
         GetGongZuoShiJian(SheJi);
}

int GamePlan::GetZongWaiBaoFeiYong() const {
  // A part the player makes has a rate of 0 and adds nothing. Art of 20 hours at tier 2 costs 20 *
  // 200 = 4000.
  return GetGongZuoShiJian(MeiShu) * OfTier(BianChengManager::MeiShuWaiBaoShiXin, art_tier) +
         GetGongZuoShiJian(YinYue) * OfTier(BianChengManager::YinYueWaiBaoShiXin, music_tier);
}

int GamePlan::GetYouXiShiJiShouJia() const {
  // 100 hours give 6.5, cut to a price of 6; a game of 15 hours or fewer comes to 0 even when
  // paid.
  return paid ? TruncateToInt(static_cast<float>(GetZongGongShi()) * kPricePerHour) : 0;
}

void StartGame(const std::string& title, const GamePlan& plan) {
  Invest(static_cast<float>(plan.GetZongWaiBaoFeiYong()));
  const int link = GameData::World.WeiYiIndex();
  StartPart(kWriting, title, plan.GetGongZuoShiJian(SheJi), link);
  StartPart(kPainting, title, plan.GetGongZuoShiJian(MeiShu), link);
  StartPart(kMusic, title, plan.GetGongZuoShiJian(YinYue), link);

  BianChengWorkData& game = StartPart(kProgramming, title, plan.GetGongZuoShiJian(BianCheng), link);
  game.YouXiLeiXingList = plan.types;
  game.YouXiYuanSuList = plan.elements;
  game.YouXiGuiMo = plan.scale;
  game.DanJia = plan.GetYouXiShiJiShouJia();
  game.MeiShuWaiBao = plan.art_tier;
  game.YinYueWaiBao = plan.music_tier;
  // Outsourced quality is fixed by the tier from the start; tier 0 leaves 0 here.
  game.ZuiHouWanChengMeiShu = OfTier(BianChengManager::MeiShuWaiBaoZhiLiang, plan.art_tier);
  game.ZuiHouWanChengYinYue = OfTier(BianChengManager::YinYueWaiBaoZhiLiang, plan.music_tier);
  game.BianChengZhanBi = plan.Weight(BianCheng);
  game.MeiShuZhanBi = plan.Weight(MeiShu);
  game.YinYueZhanBi = plan.Weight(YinYue);
  game.SheJiZhanBi = plan.Weight(SheJi);
}

void FaBuYouXi(BianChengWorkData& game) {
  // Set before archiving, so the record in the history carries its id.
  game.LiShiID = GameData::Player.DangQianBianChengLiShiID();
  // The interest goes on the record that Archive returns, since the market sells from the history.
  kProgramming.Archive(game).XiaoLiangShuaiJianXiShu = kInterestAtRelease;
  Log("zhiliang=" + Fixed(game.YouXiZhiLiang(), 2));
  PostToFeed(Fill(GameText(game_text::kGameReleased), {{"[n]", Literal(game.Name)}}));
  // Must stay last: the name and quality above are read from the work that is removed here.
  RemoveAllParts(game);
}

void Settle(BianChengWorkData& game) {
  // Recorded before the announcement check, so a game found complete already has its programming
  // value.
  game.ZuiHouWanChengBianCheng = GameData::Player.ZongBianCheng();
  AnnounceIfGameDone(game);
}

void Cancel(const BianChengWorkData& game) {
  RemoveAllParts(game);
  PlaySound(kBinSound);
}

}  // namespace oneroom
