/*
 * Treats an illness in two stages with a confirmation between them. QuYiYuan finds the first
 * illness in the table that the character has, prices it and asks; KanBing finds the buff again,
 * works out the same price, pays, removes the cured illnesses and starts an action that restores
 * health step by step. Both take their numbers from kTreatments, and both depend on its order.
 */
#include "events/hospital.h"

#include <algorithm>
#include <array>

#include "core/actions/action_driver.h"
#include "core/clock/buffs.h"
#include "core/panels/prompt.h"
#include "core/payment.h"
#include "core/records/apartment_data.h"
#include "core/records/game_data.h"
#include "core/records/player_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace oneroom {
namespace {

constexpr float kHealthRestored = 101;  // a little over, so that the steps' rounding leaves it full

struct Treatment {
  BuffType illness;
  int first_price;
  float surcharge;  // for having waited out the illness's whole length
  int hours;
  int step;  // minutes
  // The text row also decides the unit: Offer converts the hours to days for the row that speaks
  // of days.
  int offer;
  QueRenIndex confirmation;
};

// Mildest first. Each also cures those before it.
constexpr std::array<Treatment, 3> kTreatments = {{
    {BuffType::XiaoBing, 400, 1200, 8, 5, game_text::kTreatmentInHours, QueRenIndex::QuYiYuanKanXiaoBing},
    {BuffType::DaBing, 2000, 4000, 72, 60, game_text::kTreatmentInHours, QueRenIndex::QuYiYuanKanDaBing},
    {BuffType::BingRuGaoHuang, 5000, 15000, 168, 60, game_text::kTreatmentInDays,
     QueRenIndex::QuYiYuanKanBingRuGaoHuang},
}};

// The price rises with the share of the illness that has passed, and fractions are dropped.
// XiaoBing at half its length costs 400 + 1200 * 0.5 = 1000. WholeTime must be above 0 and in
// minutes, like the remaining time.
int PriceOf(const Treatment& treatment, Buff& illness) {
  const auto length = static_cast<float>(illness.WholeTime());
  const float passed = 1 - static_cast<float>(illness.ShengYuChiXuTimeMin) / length;
  return treatment.first_price + TruncateToInt(treatment.surcharge * passed);
}

void Offer(const Treatment& treatment, int price) {
  // Checked before asking, so the confirmation appears only when the price can be paid.
  if (!CanAfford(static_cast<float>(price))) {
    ShowNotice(Fill(GameText(game_text::kCannotPayTreatment), {{"*", price}}));
    return;
  }
  // 168 hours are offered as 7 days, while 72 hours stay hours because their row is worded so.
  const int length = treatment.offer == game_text::kTreatmentInDays ? treatment.hours / 24 : treatment.hours;
  AskToConfirm(Fill(GameText(treatment.offer), {{"*", price}, {"@", length}}), treatment.confirmation);
}

}  // namespace

void QuYiYuan() {
  for (const Treatment& treatment : kTreatments) {
    if (Buff* illness = GameData::Player.FindBuff(treatment.illness)) {
      Offer(treatment, PriceOf(treatment, *illness));
      // Stops at the first illness found, even if the player could not pay for it; a graver one is
      // not tried.
      return;
    }
  }
  ShowNotice(GameText(game_text::kNotIll));
}

// No time passes under the offer, so the price is still the one it named.
void KanBing(BuffType illness) {
  Buff* held = GameData::Player.FindBuff(illness);
  // Without the illness there is nothing to price, so nothing is paid and no time is spent.
  if (held == nullptr) return;
  const auto* treatment = std::ranges::find(kTreatments, illness, &Treatment::illness);
  // The price is read from the buff itself, so this must come before the buffs are removed. The
  // illness has to be one of those in the table.
  Pay(static_cast<float>(PriceOf(*treatment, *held)));
  // The range ends just behind the chosen treatment: for DaBing it covers XiaoBing and DaBing.
  std::for_each(kTreatments.begin(), treatment + 1, [](const Treatment& cured) { RemoveBuffs(cured.illness); });

  const int minutes = treatment->hours * kMinutesPerHour;
  // Each step restores its share of the whole, whatever the step's length. Eight hours in steps of
  // 5 minutes make 96 steps of about 1.05, or 101 together.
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
