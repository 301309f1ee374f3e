#include "events/illness.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/actions/action_driver.h"
#include "core/clock/buffs.h"
#include "core/feed/feed.h"
#include "core/game_over/game_over.h"
#include "core/panels/prompt.h"
#include "core/records/game_data.h"
#include "core/tables/localization_data.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr int kNotIll = 113;
constexpr int kCannotPay = 114;
constexpr int kOfferInHours = 207;
constexpr int kOfferInDays = 208;
constexpr int kAttack = 460;

constexpr float kHealthRestored = 101;  // a little over, so that the steps' rounding leaves it full

struct Treatment {
  BuffType illness;
  int first_price;
  float surcharge;  // for having waited out the illness's whole length
  int hours;
  int step;  // minutes
  int offer;
  QueRenIndex confirmation;
};

// Mildest first. Each also cures those before it.
constexpr std::array<Treatment, 3> kTreatments = {{
    {BuffType::XiaoBing, 400, 1200, 8, 5, kOfferInHours, QueRenIndex::QuYiYuanKanXiaoBing},
    {BuffType::DaBing, 2000, 4000, 72, 60, kOfferInHours, QueRenIndex::QuYiYuanKanDaBing},
    {BuffType::BingRuGaoHuang, 5000, 15000, 168, 60, kOfferInDays, QueRenIndex::QuYiYuanKanBingRuGaoHuang},
}};

int PriceOf(const Treatment& treatment, Buff& illness) {
  const auto length = static_cast<float>(illness.WholeTime());
  const float passed = 1 - static_cast<float>(illness.ShengYuChiXuTimeMin) / length;
  return treatment.first_price + TruncateToInt(treatment.surcharge * passed);
}

void Offer(const Treatment& treatment, int price) {
  if (GameData::ChangJing.Money() < static_cast<float>(price)) {
    ShowNotice(Fill(GameText(kCannotPay), {{"*", price}}));
    return;
  }
  const int length = treatment.offer == kOfferInDays ? treatment.hours / 24 : treatment.hours;
  AskToConfirm(Fill(GameText(treatment.offer), {{"*", price}, {"@", length}}), treatment.confirmation);
}

void Worsen(BuffType from, BuffType to) {
  AddBuff(to);
  RemoveBuffs(from);
}

}  // namespace

void FaBing() {
  const ChangJingData& calendar = GameData::ChangJing;
  const auto& days = GameData::ShiJian.FaBingDayList;
  const std::size_t month = calendar.Month() + ChangJingData::MeiNianYueNum * (calendar.Year() - 1);
  if (month >= days.size()) {
    Log("发病日序号出错。");
    return;
  }
  if (calendar.Day() != days[month]) return;
  if (GameData::Player.HasBuff(BuffType::DaBing)) {
    Worsen(BuffType::DaBing, BuffType::BingRuGaoHuang);
  } else if (GameData::Player.HasBuff(BuffType::BingRuGaoHuang)) {
    EndRun(EndTextType::JiuBingBuYi);
  } else {
    Worsen(BuffType::XiaoBing, BuffType::DaBing);
  }
  PostToFeed(GameText(kAttack));
}

void QuYiYuan() {
  for (const Treatment& treatment : kTreatments) {
    if (Buff* illness = GameData::Player.FindBuff(treatment.illness)) {
      Offer(treatment, PriceOf(treatment, *illness));
      return;
    }
  }
  ShowNotice(GameText(kNotIll));
}

// No time passes under the offer, so the price is still the one it named.
void KanBing(BuffType illness) {
  Buff* held = GameData::Player.FindBuff(illness);
  if (held == nullptr) return;
  const auto* treatment = std::ranges::find(kTreatments, illness, &Treatment::illness);
  GameData::ChangJing.SetMoney(GameData::ChangJing.Money() - static_cast<float>(PriceOf(*treatment, *held)));
  std::for_each(kTreatments.begin(), treatment + 1, [](const Treatment& cured) { RemoveBuffs(cured.illness); });

  const int minutes = treatment->hours * kMinutesPerHour;
  const auto heal = [minutes](int step) {
    GameData::Player.AddToNeed(Need::JianKang,
                               kHealthRestored / static_cast<float>(minutes) * static_cast<float>(step));
  };
  Pace pace = kWorkPace;
  pace.step = treatment->step;
  XingDongController::GetInstance().Perform({.state = PlayerZhuangTai::KanBing,
                                             .animation = DongHuaType::KanBing,
                                             .minutes = minutes,
                                             .pace = pace,
                                             .on_step = heal});
}

}  // namespace oneroom
