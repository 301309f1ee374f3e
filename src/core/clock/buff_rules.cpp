/*
 * Applies the rules that tie buffs to needs and time. BuffGengGai builds a BuffRules for one pass,
 * which notes the first buff of each type, adds or ends buffs by the needs, and then moves the
 * timers. The notes in held_ are raw pointers into the player's list, so changes made during the
 * pass go through Add, Renew and Remove, which keep both in step.
 */
#include <array>

#include "core/clock/buffs.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"

namespace oneroom {
namespace {

using enum BuffType;

constexpr int kFirstWarning = 360, kLastWarning = 180;  // minutes left
constexpr float kAccidentHealth = -50;

// One pass of the rules. They run every minute and nearly always find nothing to do, so it walks the list only once.
class BuffRules {
 public:
  explicit BuffRules(int minutes) : minutes_(minutes) {
    for (const auto& buff : player_.PlayerBuffList) {
      if (Held(buff->TypeName) == nullptr) Held(buff->TypeName) = buff.get();
    }
  }

  void FollowNeeds() {
    // Begin and end may lie apart. This buff begins at 0 and stays until the reserve is back at
    // 100, so a value of 50 neither starts nor ends it, while hunger below ends as soon as satiety
    // is above 0.
    Follow(XiangShangCeSuo, player_.RuCe() <= 0, player_.RuCe() >= 100);
    Follow(JiE, player_.BaoShi() <= 0, player_.BaoShi() > 0);
    Follow(XinQingDiLuo, player_.XinQing() <= 0, player_.XinQing() > 0);
    if (player_.TiLi() <= 0) Add(Kun);  // only a sleep until rested ends it
    Follow(ZangXiXi, player_.QingJie() <= 0, player_.QingJie() >= ChangJingData::QingJieYaoQiu);
    Follow(XiaoBing, player_.JianKang() <= 0 && !Held(DaBing) && !Held(BingRuGaoHuang), player_.JianKang() >= 100);
    // Renewed on each pass while the need is full, so the countdown really starts when it drops
    // below 100.
    if (player_.XinQing() >= 100) Renew(YuYue);
    if (player_.BaoShi() >= 100) Renew(ChiBaoHeZu);
  }

  void RunTimers() {
    CountDownToDeath(JiE, EndTextType::ESi, game_text::kAboutToStarve);
    if (RunsOut(XiangShangCeSuo)) HaveAccident();
    CountUp(XinQingDiLuo);
    if (RunsOut(EMeng)) Remove(EMeng);
    CountDownToDeath(Kun, EndTextType::CuSi, game_text::kAboutToCollapse);
    CountUp(ZangXiXi);
    // The illnesses are handled from mild to grave, so one that has just worsened already loses
    // this pass's minutes on the next line.
    if (RunsOut(XiaoBing)) Worsen(XiaoBing, DaBing);
    if (RunsOut(DaBing)) Worsen(DaBing, BingRuGaoHuang);
    if (RunsOut(BingRuGaoHuang)) EndRun(EndTextType::JiuBingBuYi);
    for (const BuffType type : {MeiMeng, YuYue, ZiRun, ChiBaoHeZu}) {
      if (RunsOut(type)) Remove(type);
    }
  }

 private:
  Buff*& Held(BuffType type) { return held_[IndexOf(type)]; }

  void Add(BuffType type) {
    if (Held(type) == nullptr) Renew(type);
  }

  void Renew(BuffType type) {
    RenewBuff(type);
    // Looked up again because RenewBuff may have added a new buff to the list.
    Held(type) = player_.FindBuff(type);
  }

  void Remove(BuffType type) {
    if (Held(type) == nullptr) return;
    // Cleared before the buff is erased, or later rules of this pass would follow a dangling
    // pointer.
    Held(type) = nullptr;
    RemoveBuffs(type);
  }

  void Follow(BuffType type, bool begins, bool ends) {
    if (begins) Add(type);
    if (ends) Remove(type);
  }

  void CountUp(BuffType type) {
    if (Buff* buff = Held(type)) buff->YiChiXuTimeMin += minutes_;
  }

  // Asking also takes the time off, so call it once per type in a pass. With 1 minute left, a pass
  // of 1 leaves 0 and the buff has run out.
  bool RunsOut(BuffType type) {
    Buff* buff = Held(type);
    if (buff == nullptr) return false;
    buff->ShengYuChiXuTimeMin -= minutes_;
    return buff->ShengYuChiXuTimeMin < 1;
  }

  void CountDownToDeath(BuffType type, EndTextType cause, int warning) {
    if (Held(type) == nullptr) return;
    if (RunsOut(type)) EndRun(cause);
    const int left = Held(type)->ShengYuChiXuTimeMin;
    // Compares for equality, which suits steps of one minute: 361 falls to 360 and posts. A step
    // of 5 from 362 would land on 357 and skip the warning.
    if (left == kFirstWarning || left == kLastWarning) PostToFeed(GameText(warning));
  }

  void HaveAccident() {
    player_.SetRuCe(100);
    player_.SetQingJie(0);
    player_.AddToNeed(Need::JianKang, kAccidentHealth);
    Remove(XiangShangCeSuo);
  }

  void Worsen(BuffType illness, BuffType worse) {
    if (Held(BingRuGaoHuang) == nullptr) Add(worse);
    Remove(illness);
  }

  PlayerData& player_ = GameData::Player;
  int minutes_;
  std::array<Buff*, IndexOf(LastValue(BuffType{})) + 1> held_{};  // the first of each type
};

}  // namespace

void ChangJingData::BuffGengGai(int minutes) {
  if (!InGameScene()) return;
  BuffRules rules(minutes);
  // Needs come before timers, so a character fed in the last minute loses the hunger buff before
  // it can run out and end the run.
  rules.FollowNeeds();
  rules.RunTimers();
}

}  // namespace oneroom
