/*
 * Fills a run with finished works by way of the careers' own Start and Complete, so that the bench
 * can measure the game under a heavy load. One helper makes the works of a kind, and a callback
 * for each kind fills in its details between the two calls. The counts below add up to 300.
 */
#include "bench/late_run.h"

#include <span>
#include <string>
#include <vector>

#include "careers/frame/career.h"
#include "careers/music/market.h"
#include "platform/random.h"

namespace oneroom::bench {
namespace {

constexpr int kDay = 180;
constexpr int kPoints = 9000;
constexpr int kChapters = 40;
constexpr int kStock = 1000;
constexpr int kFeedLines = 15;
constexpr int kFreshOfAKind = 4;  // the newest serials and games still find readers and players

// Gives neighbouring ids from a random place. The count must not exceed the number of ids: of 10
// ids, 3 start at index 7 at the latest.
std::vector<int> Some(std::span<const int> ids, int count) {
  const auto first = ids.begin() + RandomInt(0, static_cast<int>(ids.size()) - count);
  return {first, first + count};
}

template <class Work>
void AddWorks(const CareerOf<Work>& career, decltype(Work::WorkType) kind, int count, auto complete) {
  // Counts down, so that the fresh works are the last to be started: of 60, those with 4, 3, 2 and
  // 1 left.
  for (int left = count; left > 0; --left) {
    // The number comes from the career's history, so titles go on counting from one kind to the
    // next.
    Work& work = career.Start(kind, "窗台上的第" + std::to_string(career.history.size() + 1) + "个故事", 20);
    // All the work time is spent at once, so the work is done before Complete gets it.
    work.YiGongZuoTime = work.Time;
    work.SetMoney(RandomFloat(100, 90000));
    complete(work, /*fresh=*/left <= kFreshOfAKind);
    career.Complete(work);
  }
}

void Print(PrintableWork& work) {
  work.isChuBan = true;
  work.KuCunNum = kStock;
}

void AddWritingAndPainting() {
  // Generic, because the serials of writing and of painting are different types that share these
  // fields.
  const auto serial = [](auto& work, bool fresh) {
    work.XieZuoTiCaiList = Some(kTiCaiId, 5);
    work.SetZhangJieNum(kChapters);
    work.isFuFei = work.isWanJie = true;
    work.YueDuLiang = RandomInt(10000, 900000);
    // Fresh serials keep the factor that they were started with.
    if (!fresh) work.YueDuLiangShuaiJianXiShu = 0;
    Print(work);
  };
  const auto entry = [](PrintableWork& work, bool /*fresh*/) { work.HuoDongIndex = RandomInt(1, 10); };
  AddWorks(kWriting, XieZuoWorkData::kSerial, 60, serial);
  AddWorks(kWriting, XieZuoWorkData::kContestEntry, 15, entry);
  AddWorks(kPainting, HuiHuaWorkData::kSerial, 30, serial);
  AddWorks(kPainting, HuiHuaWorkData::kContestEntry, 15, entry);
  AddWorks(kPainting, HuiHuaWorkType::HuaJi, 30, [](HuiHuaWorkData& book, bool /*fresh*/) {
    book.HuiHuaZhuTiList = Some(kHuiHuaZhuTiId, 3);
    book.SetZhangJieNum(kChapters);
    Print(book);
  });
}

void AddMusicAndGames() {
  const auto compose = [](YinYueWorkData& work, bool /*fresh*/) {
    work.YinYueNengLiList = Some(kYinYueZhuTiId, 2);
    // The id from kYinYueFengGeId goes in front of the two from kYinYueZhuTiId, so the list holds
    // three.
    work.YinYueNengLiList.insert(work.YinYueNengLiList.begin(), RandomElement(kYinYueFengGeId));
    work.DanJia = YinYueManager::GuanTouYinYueDanJia;
    if (work.WorkType == YinYueWorkType::YinYueZhuanJi) Print(work);
  };
  AddWorks(kMusic, YinYueWorkType::GuanTouYinYue, 90, compose);
  AddWorks(kMusic, YinYueWorkType::YinYueZhuanJi, 30, compose);
  AddWorks(kProgramming, BianChengWorkData::kGamePart, 30, [](BianChengWorkData& game, bool fresh) {
    game.YouXiLeiXingList = Some(kLeiXingId, 2);
    game.YouXiYuanSuList = Some(kYuanSuId, 3);
    game.DanJia = 30;
    game.BianChengZhanBi = game.MeiShuZhanBi = game.YinYueZhanBi = game.SheJiZhanBi = 1;
    game.XiaoLiangShuaiJianXiShu = fresh ? 5 : 0;
  });
}

}  // namespace

void MakeRunLate() {
  // Written straight to the field, so no day change is lived through. The day, level and
  // attributes come before the works, which are thus started and completed in the late state.
  GameData::ChangJing.dayNum = kDay;
  GameData::ChangJing.money = 5e6f;
  GameData::Player.ChuBanCangKuLevel = PlayerData::ChuBanCangKuMaxLevel;
  for (const Attribute attribute : kAllAttributes) GameData::Player.Bonus(attribute) = kPoints;
  AddWritingAndPainting();
  AddMusicAndGames();
  GameData::World.XiaoXiStringList.assign(kFeedLines, "又是平常的一天，窗台上的猫还在睡觉。");
}

}  // namespace oneroom::bench
